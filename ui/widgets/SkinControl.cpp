#include "ui/widgets/SkinControl.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

#include "ui/widgets/AccessibleControl.h"

namespace orvex {

SkinControl::SkinControl(const QString& objectName, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
}

bool SkinControl::HasClickHandler() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&SkinControl::clicked));
}

void SkinControl::PaintContent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
}

void SkinControl::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so that the release (and with it the click) comes back here.
    event->accept();
    Q_EMIT pressed(event);
}

void SkinControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void SkinControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_EMIT doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void SkinControl::keyPressEvent(QKeyEvent* event)
{
    if (ControlRole(this) != QAccessible::NoRole && !event->isAutoRepeat() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        PressControl(this);
        return;
    }
    QLabel::keyPressEvent(event);
}

void SkinControl::paintEvent(QPaintEvent* event)
{
    PaintContent(event);
    if (hasFocus() && m_keyboardFocus)
        DrawFocusFrame(this);
}

void SkinControl::focusInEvent(QFocusEvent* event)
{
    m_keyboardFocus = ShowsFocusFrame(event);
    // Past Qt's label, which would make a text document to select text or
    // follow links in: a skin control does neither.
    QFrame::focusInEvent(event);
}

void SkinControl::focusOutEvent(QFocusEvent* event)
{
    m_keyboardFocus = false;
    QLabel::focusOutEvent(event);
}

}  // namespace orvex
