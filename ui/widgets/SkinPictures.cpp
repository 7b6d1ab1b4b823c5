#include "ui/widgets/SkinPictures.h"

#include <QHash>
#include <QIcon>
#include <QResource>

#include "ui/widgets/PackedPicture.h"

namespace orvex {

ResourceError::ResourceError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QPixmap SkinPixmap(const QString& name)
{
    // Pixmaps live on the UI thread only, so a plain cache is enough. Every
    // control showing a picture shares its one pixmap.
    static QHash<QString, QPixmap> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    const QResource resource(QStringLiteral(":/skin/%1.argb").arg(name));
    QImage picture = resource.isValid() ? UnpackPicture(resource.uncompressedData()) : QImage();
    if (picture.isNull())
        throw ResourceError(QStringLiteral("Picture resource \"%1\" not found").arg(name));
    // In place: the pixmap draws from the unpacked bytes themselves.
    const QPixmap pixmap = QPixmap::fromImage(std::move(picture), Qt::NoFormatConversion);
    cache.insert(name, pixmap);
    return pixmap;
}

QSize SkinPictureSize(const QString& name)
{
    static const QHash<QString, QSize> sizes = [] {
        QHash<QString, QSize> index;
        const QResource resource(QStringLiteral(":/skin/index"));
        for (const QByteArray& line : resource.uncompressedData().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 3)
                index.insert(QString::fromUtf8(fields[0]), QSize(fields[1].toInt(), fields[2].toInt()));
        }
        return index;
    }();
    const auto found = sizes.constFind(name);
    if (found == sizes.constEnd())
        throw ResourceError(QStringLiteral("Picture resource \"%1\" not found").arg(name));
    return *found;
}

QIcon AppIcon()
{
    return QIcon(SkinPixmap(QStringLiteral("AppIcon")));
}

}  // namespace orvex
