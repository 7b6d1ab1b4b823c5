/*
 * Builds the Advanced page's child widgets under the object names the page classes look up later.
 * It creates the two fire edits, the three numbered pointer scales with their two options and the
 * pointer note, and seven CPI levels, each with an eleven-segment scale, a swatch and a colour
 * label. It also adds a hidden radio group of the levels and the AIM scale. Sizes and positions
 * are set here only for the edits and the note.
 */
#include "perf/widgets/AdvancedPageControls.h"

#include <QCheckBox>
#include <QStringList>

#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/NumericEdit.h"
#include "ui/widgets/RectShape.h"
#include "ui/widgets/SkinLabel.h"

namespace orvex {
namespace {

void AddScale(QWidget* page, const QString& name, int segments, bool numbered)
{
    for (int i = 1; i <= segments; ++i) {
        // Pointer segments have no underscore before the number (Img_Spd1..Img_Spd11), unlike the
        // level scales. With numbered, each segment also gets a label lbl_Spd1.. that shows its
        // number.
        AddPicture(page, QStringLiteral("Img_%1%2").arg(name).arg(i));
        if (numbered)
            AddLabel(page, QStringLiteral("lbl_%1%2").arg(name).arg(i), QString::number(i));
    }
}

void AddHiddenCheckBox(QWidget* page, const QString& name)
{
    // The check box is parented to the page so it can be found under its cb_ name, and it is
    // hidden so it never shows.
    auto* box = new QCheckBox(page);
    box->setObjectName(name);
    box->hide();
}

}  // namespace

void CreateAdvancedPageControls(QWidget* page)
{
    AddPicture(page, QStringLiteral("Img_P2"));
    for (const char* name : {"Edt_Repeat1", "Edt_DelayTime1"}) {
        // Both edits are TIntEdit controls, centred and 60 × 22 px.
        auto* edit = new TIntEdit(QString::fromLatin1(name), page);
        edit->setAlignment(Qt::AlignCenter);
        edit->resize(60, 22);
    }
    // Texts until an image is shown.
    page->findChild<TIntEdit*>(QStringLiteral("Edt_Repeat1"))->setText(QStringLiteral("2"));
    page->findChild<TIntEdit*>(QStringLiteral("Edt_DelayTime1"))->setText(QStringLiteral("16"));

    AddScale(page, QStringLiteral("Spd"), 11, true);
    AddScale(page, QStringLiteral("DbSpd"), 11, true);
    AddScale(page, QStringLiteral("ScrSpd"), 11, true);
    for (const char* option : {"IsControl", "IsScreen"}) {
        AddPicture(page, QStringLiteral("Img_%1").arg(QLatin1String(option)));
        AddLabel(page, QStringLiteral("lbl_%1").arg(QLatin1String(option)));
        AddHiddenCheckBox(page, QStringLiteral("cb_%1").arg(QLatin1String(option)));
    }
    // Said quietly under the pointer scales when the desktop does not take
    // the pointer settings.
    SkinLabel* note = AddLabel(page, QStringLiteral("lbl_PointerNote"));
    // Two lines where the language needs them (English runs longer than 360 px).
    note->setGeometry(124, 500, 360, 30);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: rgb(150, 156, 166); font-size: 8pt;"));

    QStringList levelRadios;
    for (int n = 1; n <= 7; ++n) {
        AddPicture(page, QStringLiteral("Img_DPI%1").arg(n));
        AddLabel(page, QStringLiteral("lbl_DPI%1").arg(n), QStringLiteral("DPI%1").arg(n));
        AddLabel(page, QStringLiteral("lbl_DPI%1Value").arg(n));
        for (int j = 1; j <= 11; ++j)
            AddPicture(page, QStringLiteral("Img_DPI%1_%2").arg(n).arg(j));
        auto* swatch = new TRectShape(QStringLiteral("cs_DPI%1Col").arg(n), page);
        swatch->SetShadow(false);
        AddPicture(page, QStringLiteral("Img_DPI%1Col").arg(n));
        AddLabel(page, QStringLiteral("lbl_DPI%1Col").arg(n));
        // The names collected here form gbDPI, whose rb_DPIn button ShowLevels checks for the
        // current level.
        levelRadios << QStringLiteral("rb_DPI%1").arg(n);
    }
    AddHiddenRadioGroup(page, QStringLiteral("gbDPI"), levelRadios);

    AddLabel(page, QStringLiteral("lbl_AIMKey"));
    AddLabel(page, QStringLiteral("lbl_AIMKeyValue"));
    // The AIM segments are named Img_AIMKey_1..11, matching kAimScale.
    for (int j = 1; j <= 11; ++j)
        AddPicture(page, QStringLiteral("Img_AIMKey_%1").arg(j));
}

}  // namespace orvex
