/*
 * Shows one skin picture per control. SetPicture records the name and takes the size from the size
 * index without unpacking anything, and the pixmap comes from the shared cache only when Picture
 * is first called, usually from the paint. A control with no picture name paints as its base
 * control. SetPictureCopies gives the same resource to each of a button's page copies.
 */
#include "ui/widgets/SkinPicture.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/widgets/SkinPictures.h"
#include "ui/widgets/ControlTable.h"

namespace orvex {

SkinPicture::SkinPicture(const QString& objectName, QWidget* parent)
    : SkinControl(objectName, parent)
{
}

void SkinPicture::SetPicture(const QString& resourceName)
{
    // A name always stands for the same picture.
    if (resourceName == m_pictureName)
        return;
    // The size is looked up before any member changes, so an unknown name throws and leaves the
    // old picture as it was.
    const QSize size = SkinPictureSize(resourceName);
    m_pictureName = resourceName;
    m_pictureSize = size;
    // Clearing the cached pixmap makes Picture fetch the new one on its next call.
    m_picture = QPixmap();
    updateGeometry();
    resize(size);
    update();
}

QPixmap SkinPicture::Picture() const
{
    // Filled on first use, so a picture is not unpacked until it is drawn or asked for.
    if (m_picture.isNull() && !m_pictureName.isEmpty())
        m_picture = SkinPixmap(m_pictureName);
    return m_picture;
}

QSize SkinPicture::sizeHint() const
{
    return m_pictureName.isEmpty() ? QLabel::sizeHint() : m_pictureSize;
}

void SetPictureCopies(QWidget* window, const QString& name, const QString& resource)
{
    // Copies 1 to 4; a copy the window does not have is skipped.
    for (int copy = 1; copy <= 4; ++copy) {
        if (auto* picture = FindBuiltControl<SkinPicture>(window, QStringLiteral("Img_%1_%2").arg(name).arg(copy)))
            picture->SetPicture(resource);
    }
}

void SkinPicture::PaintContent(QPaintEvent* event)
{
    if (m_pictureName.isEmpty()) {
        SkinControl::PaintContent(event);
    } else {
        // Drawn as the label would draw a pixmap of its own.
        QPainter painter(this);
        drawFrame(&painter);
        QPixmap picture = Picture();
        if (!isEnabled()) {
            QStyleOption option;
            option.initFrom(this);
            // A disabled control shows the style's greyed form of the picture.
            picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
        }
        // The margin is taken off every side of the contents rectangle before the picture is
        // aligned in it.
        const int m = margin();
        style()->drawItemPixmap(&painter, contentsRect().adjusted(m, m, -m, -m),
                                QStyle::visualAlignment(layoutDirection(), alignment()), picture);
    }
}

}  // namespace orvex
