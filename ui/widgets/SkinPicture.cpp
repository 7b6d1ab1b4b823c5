#include "ui/widgets/SkinPicture.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "ui/widgets/AccessibleControl.h"

#include "ui/widgets/SkinPictures.h"

namespace orvex {

SkinPicture::SkinPicture(const QString& objectName, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SkinPicture::SetPicture(const QString& resourceName)
{
    const QPixmap pixmap = SkinPixmap(resourceName);
    m_pictureName = resourceName;
    setPixmap(pixmap);
    resize(pixmap.size());
}

void SkinPicture::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so that the release (and with it the click) comes back here.
    event->accept();
    Q_EMIT pressed(event);
}

void SkinPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void SkinPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_EMIT doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void SetPictureCopies(QWidget* window, const QString& name, const QString& resource)
{
    for (int copy = 1; copy <= 4; ++copy) {
        if (auto* picture = window->findChild<SkinPicture*>(QStringLiteral("Img_%1_%2").arg(name).arg(copy)))
            picture->SetPicture(resource);
    }
}

void SkinPicture::keyPressEvent(QKeyEvent* event)
{
    if (ControlRole(this) != QAccessible::NoRole && !event->isAutoRepeat() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        PressControl(this);
        return;
    }
    QLabel::keyPressEvent(event);
}

void SkinPicture::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus() && m_keyboardFocus)
        DrawFocusFrame(this);
}

void SkinPicture::focusInEvent(QFocusEvent* event)
{
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
                      || event->reason() == Qt::ShortcutFocusReason;
    QLabel::focusInEvent(event);
}

void SkinPicture::focusOutEvent(QFocusEvent* event)
{
    m_keyboardFocus = false;
    QLabel::focusOutEvent(event);
}

bool SkinPicture::HasClickHandler() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&SkinPicture::clicked));
}

}  // namespace orvex
