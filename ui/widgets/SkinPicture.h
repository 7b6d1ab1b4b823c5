#pragma once

#include "ui/widgets/SkinControl.h"

namespace orvex {

// An image control of the skin (the Img_ controls): shows one skin picture at
// its natural size and tells which picture it shows, so the hover and page
// logic can be checked by name.
class SkinPicture : public SkinControl {
    Q_OBJECT
    Q_PROPERTY(QString picture READ pictureName)

public:
    SkinPicture(const QString& objectName, QWidget* parent);

    // Shows the picture of that resource name and takes its size.
    // Throws ResourceError when there is no such picture. The picture is
    // unpacked when it is first drawn (or asked for), not before.
    void SetPicture(const QString& resourceName);
    QString pictureName() const { return m_pictureName; }
    // The picture shown; a null pixmap when none was set.
    QPixmap Picture() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void PaintContent(QPaintEvent* event) override;

private:
    QString m_pictureName;
    QSize m_pictureSize;
    mutable QPixmap m_picture;
};

// The picture of every page copy of a button: "Img_<name>_1" .. "_4" show
// the picture of that resource name.
void SetPictureCopies(QWidget* window, const QString& name, const QString& resource);

}  // namespace orvex
