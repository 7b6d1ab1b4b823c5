#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRegion>
#include <QString>

#include <stdexcept>

namespace orvex {

// A built-in picture or other resource that is not there. Like a bad layout
// value, it stops the pass that met it and is shown to the user.
class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The skin picture of that name (from resources/skin/<name>.png), unpacked
// once and shared by everything that shows it. Throws ResourceError when the
// program has no such picture.
QPixmap SkinPixmap(const QString& name);

// The size of the skin picture of that name, known without unpacking it.
// Throws ResourceError when the program has no such picture.
QSize SkinPictureSize(const QString& name);

// The outline of a skin picture: every pixel but those of the see-through
// colour RGB(128, 0, 0), which a shaped window or dialog leaves out.
QRegion SkinPictureOutline(const QPixmap& picture);

// The outline of the skin picture of that name, worked out once and shared;
// it may be asked for from any thread. Throws ResourceError when the program
// has no such picture.
QRegion SkinPictureOutline(const QString& name);

// The application's icon (the window, the tray, the task bar).
QIcon AppIcon();

}  // namespace orvex
