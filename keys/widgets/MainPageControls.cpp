/*
 * Creates the Mode A / Mode B page's pictures and labels on page, each given the object name by
 * which the rest of the window finds it.
 */
#include "keys/widgets/MainPageControls.h"

#include "ui/widgets/SkinLabel.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex {

void CreateMainPageControls(QWidget* page)
{
    new SkinPicture(QStringLiteral("Img_P1"), page);
    for (int k = 1; k <= 9; ++k) {
        new SkinPicture(QStringLiteral("Img_Key%1").arg(k), page);
        auto* label = new SkinLabel(QStringLiteral("Key%1").arg(k), page);
        // Key captions are centred on their state pictures.
        label->setAlignment(Qt::AlignCenter);
    }
    for (int k = 1; k <= 2; ++k) {
        new SkinPicture(QStringLiteral("Img_ComboKey%1").arg(k), page);
        auto* label = new SkinLabel(QStringLiteral("IB_ComboKey%1").arg(k), page);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The check mark sits under the label's leading blanks.
        label->resize(320, 20);
    }
}

}  // namespace orvex
