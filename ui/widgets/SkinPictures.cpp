#include "ui/widgets/SkinPictures.h"

#include <QHash>
#include <QIcon>
#include <QResource>

#include "ui/widgets/PackedPicture.h"

#include <cstring>
#include <mutex>
#include <vector>

namespace orvex {
namespace {

// The skin picture of that name as built in, unpacked. Throws ResourceError
// when the program has no such picture.
QImage BuiltInPicture(const QString& name)
{
    const QResource resource(QStringLiteral(":/skin/%1.argb").arg(name));
    QImage picture = resource.isValid() ? UnpackPicture(resource.uncompressedData()) : QImage();
    if (picture.isNull())
        throw ResourceError(QStringLiteral("Picture resource \"%1\" not found").arg(name));
    return picture;
}

QRegion OutlineOf(QImage image)
{
    static constexpr QRgb kSeeThrough = qRgb(128, 0, 0);
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The colour as stored, its alpha ignored.
    constexpr quint32 kOpaque = 0xFF000000u;
    // Runs of kept pixels row by row; rows with the same runs as the row
    // above widen its band instead of adding rectangles.
    QList<QRect> rects;
    QList<QRect> runs;
    QList<QRect> previousRuns;
    qsizetype bandStart = 0;
    const int width = image.width();
    // Per row, which pixels are kept (1) or see-through (0): worked out
    // without branches in blocks of 16, which the compiler does many pixels
    // at a time, then the runs found between the changes.
    std::vector<char> kept(size_t(width) + 1);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        int x = 0;
        for (; x + 16 <= width; x += 16) {
            char block[16];
            for (int i = 0; i < 16; ++i)
                block[i] = char((line[x + i] | kOpaque) != kSeeThrough);
            std::memcpy(kept.data() + x, block, sizeof block);
        }
        for (; x < width; ++x)
            kept[size_t(x)] = char((line[x] | kOpaque) != kSeeThrough);
        kept[size_t(width)] = 0;
        runs.clear();
        const char* const begin = kept.data();
        const char* const end = begin + width;
        const char* at = begin;
        while (at < end) {
            const auto* start = static_cast<const char*>(std::memchr(at, 1, size_t(end - at)));
            if (!start)
                break;
            const auto* stop = static_cast<const char*>(std::memchr(start, 0, size_t(end + 1 - start)));
            runs.append(QRect(int(start - begin), y, int(stop - start), 1));
            at = stop;
        }
        const bool sameAsAbove = y > 0 && runs.size() == previousRuns.size() &&
                                 std::equal(runs.cbegin(), runs.cend(), previousRuns.cbegin(),
                                            [](const QRect& a, const QRect& b) {
                                                return a.left() == b.left() && a.width() == b.width();
                                            });
        if (sameAsAbove) {
            for (qsizetype i = bandStart; i < rects.size(); ++i)
                rects[i].setBottom(y);
        } else {
            bandStart = rects.size();
            rects.append(runs);
        }
        std::swap(runs, previousRuns);
    }
    QRegion outline;
    outline.setRects(rects.constData(), int(rects.size()));
    return outline;
}

}  // namespace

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
    QImage picture = BuiltInPicture(name);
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

QRegion SkinPictureOutline(const QPixmap& picture)
{
    return OutlineOf(picture.toImage());
}

QRegion SkinPictureOutline(const QString& name)
{
    static std::mutex mutex;
    static QHash<QString, QRegion> outlines;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = outlines.constFind(name);
    if (found != outlines.constEnd())
        return *found;
    const QRegion outline = OutlineOf(BuiltInPicture(name));
    outlines.insert(name, outline);
    return outline;
}

QIcon AppIcon()
{
    return QIcon(SkinPixmap(QStringLiteral("AppIcon")));
}

}  // namespace orvex
