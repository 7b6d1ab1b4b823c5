/*
 * Converts pictures to and from a flat byte form: a 16-byte header of magic, width, height and
 * format, followed by tightly packed 32-bit rows. PackPicture chooses RGB32 when every pixel is
 * fully opaque and premultiplied ARGB otherwise. UnpackPicture checks the header and the size,
 * then wraps the bytes in a QImage that owns them through ReleasePacked.
 */
#include "ui/widgets/PackedPicture.h"

#include <QtEndian>

namespace orvex {
namespace {

constexpr char kMagic[4] = {'O', 'X', 'P', '1'};
constexpr qsizetype kHeaderSize = 16;

bool Opaque(const QImage& picture)
{
    // Converting first lets any input format be checked the same way. A picture with no pixels
    // counts as opaque.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

void ReleasePacked(void* packed)
{
    delete static_cast<QByteArray*>(packed);
}

}  // namespace

QByteArray PackPicture(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(Opaque(picture) ? QImage::Format_RGB32
                                                                  : QImage::Format_ARGB32_Premultiplied);
    QByteArray packed(kHeaderSize, '\0');
    char* header = packed.data();
    std::copy(std::begin(kMagic), std::end(kMagic), header);
    qToLittleEndian<quint32>(quint32(pixels.width()), header + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), header + 8);
    qToLittleEndian<quint32>(quint32(pixels.format()), header + 12);
    // Rows are appended one at a time at width × 4 bytes, so each row holds exactly its pixels. A
    // 3×2 picture packs to 16 + 24 = 40 bytes.
    const qsizetype line = qsizetype(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        packed.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), line);
    return packed;
}

QImage UnpackPicture(QByteArray packed)
{
    if (packed.size() < kHeaderSize || !std::equal(std::begin(kMagic), std::end(kMagic), packed.constData()))
        return {};
    const quint32 width = qFromLittleEndian<quint32>(packed.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(packed.constData() + 8);
    const auto format = QImage::Format(qFromLittleEndian<quint32>(packed.constData() + 12));
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return {};
    // The size must match exactly, so truncated bytes and trailing bytes are refused. The 16384
    // limit keeps the byte count and the int casts in range.
    if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
        packed.size() != kHeaderSize + qsizetype(width) * height * 4)
        return {};
    // The image keeps the bytes alive; moving them keeps their buffer. It
    // reads them as they are, also where they are the program's own
    // (a picture built in uncompressed), and copies them only if written,
    // or now if they do not lie on whole pixels.
    auto* owner = new QByteArray(std::move(packed));
    const auto* pixels = reinterpret_cast<const uchar*>(owner->constData()) + kHeaderSize;
    QImage picture(pixels, int(width), int(height), qsizetype(width) * 4, format, ReleasePacked, owner);
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return picture.copy();
    return picture;
}

}  // namespace orvex
