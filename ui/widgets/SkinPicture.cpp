#include "ui/widgets/SkinPicture.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/widgets/AccessibleControl.h"

#include "ui/widgets/SkinPictures.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {

SkinPicture::SkinPicture(const QString& objectName, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SkinPicture::SetPicture(const QString& resourceName)
{
    // A name always stands for the same picture.
    if (resourceName == m_pictureName)
        return;
    const QSize size = SkinPictureSize(resourceName);
    m_pictureName = resourceName;
    m_pictureSize = size;
    m_picture = QPixmap();
    updateGeometry();
    resize(size);
    update();
}

QPixmap SkinPicture::Picture() const
{
    if (m_picture.isNull() && !m_pictureName.isEmpty())
        m_picture = SkinPixmap(m_pictureName);
    return m_picture;
}

QSize SkinPicture::sizeHint() const
{
    return m_pictureName.isEmpty() ? QLabel::sizeHint() : m_pictureSize;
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
        if (auto* picture = FindBuiltControl<SkinPicture>(window, QStringLiteral("Img_%1_%2").arg(name).arg(copy)))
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
    if (m_pictureName.isEmpty()) {
        QLabel::paintEvent(event);
    } else {
        // Drawn as the label would draw a pixmap of its own.
        QPainter painter(this);
        drawFrame(&painter);
        QPixmap picture = Picture();
        if (!isEnabled()) {
            QStyleOption option;
            option.initFrom(this);
            picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
        }
        const int m = margin();
        style()->drawItemPixmap(&painter, contentsRect().adjusted(m, m, -m, -m),
                                QStyle::visualAlignment(layoutDirection(), alignment()), picture);
    }
    if (hasFocus() && m_keyboardFocus)
        DrawFocusFrame(this);
}

void SkinPicture::focusInEvent(QFocusEvent* event)
{
    m_keyboardFocus = ShowsFocusFrame(event);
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
