// The skin pictures as the window uses them: unpacked in the form they are
// drawn, shared, sized without unpacking, and outlined by the see-through
// colour exactly as a mask drawn from that colour would outline them.
#include <QBitmap>
#include <QPainter>

#include <gtest/gtest.h>

#include <thread>

#include "ui/widgets/PackedPicture.h"
#include "ui/widgets/SkinPictures.h"

namespace orvex::testing {
namespace {

// Draws the mask from the see-through colour qRgb(128, 0, 0). Converting to RGB32 first drops
// alpha, so pixels are compared by colour alone. The resulting bitmap becomes a region the
// outlines can be set against.
QRegion MaskOutline(const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    return QRegion(QBitmap::fromImage(image.createMaskFromColor(qRgb(128, 0, 0), Qt::MaskInColor)));
}

TEST(SkinPicturesUseTest, OutlinesEqualTheSeeThroughMask)
{
    for (const char* name : {"L1_BackGround", "L3_BackGround", "Msg", "CbS_E", "L2_BackGround"}) {
        const QPixmap picture = SkinPixmap(QLatin1String(name));
        // An empty XOR means both regions cover exactly the same pixels, however each is split
        // into rectangles.
        EXPECT_TRUE((SkinPictureOutline(picture) ^ MaskOutline(picture)).isEmpty()) << name;
    }
    // A shape with holes, steps and a semi-transparent see-through pixel.
    QImage drawn(40, 30, QImage::Format_ARGB32_Premultiplied);
    // Everything starts see-through, and the steps below cut out what the outline must cover.
    drawn.fill(qRgb(128, 0, 0));
    QPainter painter(&drawn);
    painter.fillRect(QRect(5, 2, 30, 20), Qt::white);
    // This is a see-through hole inside the white body, at x 10 to 15 and y 8 to 13. (12, 10) lies
    // in it and must be left out, while (20, 10) is white.
    painter.fillRect(QRect(10, 8, 6, 6), QColor(128, 0, 0));
    // A blue bar on rows 25 and 26, apart from the body, gives the outline a second piece.
    painter.fillRect(QRect(0, 25, 40, 2), Qt::blue);
    painter.end();
    // A half-transparent pixel of the see-through colour, written premultiplied as this image
    // format requires.
    drawn.setPixel(20, 28, qPremultiply(qRgba(128, 0, 0, 128)));
    const QPixmap shape = QPixmap::fromImage(drawn);
    EXPECT_TRUE((SkinPictureOutline(shape) ^ MaskOutline(shape)).isEmpty());
    EXPECT_FALSE(SkinPictureOutline(shape).contains(QPoint(12, 10)));
    EXPECT_TRUE(SkinPictureOutline(shape).contains(QPoint(20, 10)));
}

TEST(SkinPicturesUseTest, OutlinesByNameAreWorkedOutOnAnyThreadAndShared)
{
    // A dialog or the window may ask first, from the thread it runs on.
    QRegion fromWorker;
    // The lambda captures by reference, and join ends the thread before fromWorker is read.
    std::thread worker([&fromWorker] { fromWorker = SkinPictureOutline(QStringLiteral("L1_BackGround")); });
    worker.join();
    const QPixmap picture = SkinPixmap(QStringLiteral("L1_BackGround"));
    EXPECT_FALSE(fromWorker.isEmpty());
    EXPECT_TRUE((fromWorker ^ MaskOutline(picture)).isEmpty());
    EXPECT_TRUE((SkinPictureOutline(QStringLiteral("L1_BackGround")) ^ fromWorker).isEmpty());
    // An unknown name throws ResourceError instead of giving an empty region.
    EXPECT_THROW(SkinPictureOutline(QStringLiteral("NoSuchPicture")), ResourceError);
}

TEST(SkinPicturesUseTest, PicturesAreSharedAndSizedWithoutUnpacking)
{
    const QPixmap first = SkinPixmap(QStringLiteral("L1_Back1"));
    // Equal cache keys show that both calls hand back the same pixmap data.
    EXPECT_EQ(first.cacheKey(), SkinPixmap(QStringLiteral("L1_Back1")).cacheKey());
    EXPECT_EQ(SkinPictureSize(QStringLiteral("L1_Back1")), first.size());
    EXPECT_EQ(SkinPictureSize(QStringLiteral("WebS_02")), QSize(200, 66));
    EXPECT_THROW(SkinPictureSize(QStringLiteral("Bar1_e")), ResourceError);
    EXPECT_THROW(SkinPixmap(QStringLiteral("Bar1_e")), ResourceError);
}

TEST(SkinPicturesUseTest, PackingKeepsEveryPixel)
{
    QImage picture(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 30, y * 50, 90, x == 3 ? 100 : 255));
    // Column 3 has alpha 100 and the rest are opaque; for example, pixel (2, 4) is (60, 200, 90,
    // 255). The unpacked image comes back premultiplied, so it is compared with the premultiplied
    // form of the input.
    const QImage unpacked = UnpackPicture(PackPicture(picture));
    ASSERT_FALSE(unpacked.isNull());
    EXPECT_EQ(unpacked.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(unpacked, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));

    QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(UnpackPicture(PackPicture(opaque)).format(), QImage::Format_RGB32);
    EXPECT_EQ(UnpackPicture(PackPicture(opaque)), opaque);

    // Not a packed picture, or cut short.
    EXPECT_TRUE(UnpackPicture(QByteArray("OXP1")).isNull());
    // One byte short is enough to give a null image.
    EXPECT_TRUE(UnpackPicture(PackPicture(picture).chopped(1)).isNull());
}

TEST(SkinPicturesUseTest, PackedBytesOffWholePixelsAreCopiedOnUnpacking)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    picture.setPixel(2, 1, qRgb(200, 100, 50));
    // Read in place where they lie on whole pixels; copied where they do not.
    for (const int offset : {0, 1, 2, 3, 4}) {
        const QByteArray packed = PackPicture(picture);
        // Prefixing offset zero bytes and viewing them through fromRawData shifts the packed
        // data's address by 0 to 4 bytes without copying it.
        QByteArray storage = QByteArray(offset, '\0') + packed;
        const QByteArray lying = QByteArray::fromRawData(storage.constData() + offset, packed.size());
        const QImage unpacked = UnpackPicture(lying);
        EXPECT_EQ(unpacked, picture) << offset;
        // The test takes the pixels to start 16 bytes into the packed data.
        const auto* pixels = reinterpret_cast<const uchar*>(lying.constData()) + 16;
        EXPECT_EQ(reinterpret_cast<quintptr>(unpacked.constBits()) % alignof(quint32), 0u) << offset;
        // Pixels are read in place exactly when they lie on a 4-byte boundary. If the storage
        // starts on one, offsets 0 and 4 are read in place and offsets 1 to 3 are copied.
        EXPECT_EQ(unpacked.constBits() == pixels, reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0)
            << offset;
    }
}

}  // namespace
}  // namespace orvex::testing
