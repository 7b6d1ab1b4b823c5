#include "ui/widgets/SkinLabel.h"

namespace orvex {

SkinLabel::SkinLabel(const QString& objectName, QWidget* parent)
    : SkinControl(objectName, parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

void SkinLabel::enterEvent(QEnterEvent* event)
{
    Q_EMIT entered();
    SkinControl::enterEvent(event);
}

void SkinLabel::leaveEvent(QEvent* event)
{
    Q_EMIT left();
    SkinControl::leaveEvent(event);
}

}  // namespace orvex
