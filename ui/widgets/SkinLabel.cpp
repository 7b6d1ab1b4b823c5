#include "ui/widgets/SkinLabel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "ui/widgets/AccessibleControl.h"

namespace orvex {

SkinLabel::SkinLabel(const QString& objectName, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignCenter);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

void SkinLabel::enterEvent(QEnterEvent* event)
{
    Q_EMIT entered();
    QLabel::enterEvent(event);
}

void SkinLabel::leaveEvent(QEvent* event)
{
    Q_EMIT left();
    QLabel::leaveEvent(event);
}

void SkinLabel::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so that the release (and with it the click) comes back here.
    event->accept();
    Q_EMIT pressed(event);
}

void SkinLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void SkinLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_EMIT doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void SkinLabel::keyPressEvent(QKeyEvent* event)
{
    if (ControlRole(this) != QAccessible::NoRole && !event->isAutoRepeat() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        PressControl(this);
        return;
    }
    QLabel::keyPressEvent(event);
}

void SkinLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus() && m_keyboardFocus)
        DrawFocusFrame(this);
}

void SkinLabel::focusInEvent(QFocusEvent* event)
{
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
                      || event->reason() == Qt::ShortcutFocusReason;
    QLabel::focusInEvent(event);
}

void SkinLabel::focusOutEvent(QFocusEvent* event)
{
    m_keyboardFocus = false;
    QLabel::focusOutEvent(event);
}

bool SkinLabel::HasClickHandler() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&SkinLabel::clicked));
}

}  // namespace orvex
