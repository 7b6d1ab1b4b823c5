// The committed skin pictures against the picture catalogue: the layout
// places controls by these sizes, the window and the dialogs take their shape
// from the see-through colour, and the colour swatches show through the
// frame's clear interior. The pictures are read with a small PNG reader
// (QtCore only) that covers what the generator writes: 8-bit RGB or RGBA,
// not interlaced.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Base directory two levels above the fixtures path; every catalogued path, both resources/... and
// packaging/..., resolves against it.
const QDir kRoot(QDir::cleanPath(QStringLiteral(ORVEX71_TEST_FIXTURES "/../..")));

// One expected picture: its path relative to kRoot and the width and height in pixels that the
// layout relies on.
struct Catalogued {
    const char* path;
    int width;
    int height;
};

// The picture catalogue of the layout, plus the engineer logo and the icons.
const Catalogued kCatalogue[] = {
    {"resources/skin/L1_BackGround.png", 1030, 660}, {"resources/skin/L3_BackGround.png", 1030, 660},
    {"resources/skin/L1_Back1.png", 600, 400},       {"resources/skin/L3_Back1.png", 600, 400},
    {"resources/skin/L1_Back2.png", 800, 374},       {"resources/skin/L3_Back2.png", 800, 374},
    {"resources/skin/L1_Back3.png", 800, 374},       {"resources/skin/L3_Back3.png", 800, 374},
    {"resources/skin/L1_Back4.png", 800, 374},       {"resources/skin/L3_Back4.png", 800, 374},
    {"resources/skin/L2_BackGround.png", 23, 4},     {"resources/skin/L2_Back1.png", 23, 4},
    {"resources/skin/L2_Back2.png", 23, 4},          {"resources/skin/L2_Back3.png", 23, 4},
    {"resources/skin/L2_Back4.png", 23, 4},
    {"resources/skin/BtnS_01.png", 110, 27},         {"resources/skin/BtnS_02.png", 110, 27},
    {"resources/skin/BtnS_03.png", 110, 27},
    {"resources/skin/SetS_01.png", 110, 30},         {"resources/skin/SetS_02.png", 110, 30},
    {"resources/skin/SetS_03.png", 110, 30},
    {"resources/skin/KeyS_01.png", 170, 27},         {"resources/skin/KeyS_02.png", 170, 27},
    {"resources/skin/KeyS_03.png", 170, 27},
    {"resources/skin/ExitS_01.png", 20, 20},         {"resources/skin/ExitS_02.png", 20, 20},
    {"resources/skin/ExitS_03.png", 20, 20},
    {"resources/skin/MiniS_01.png", 20, 20},         {"resources/skin/MiniS_02.png", 20, 20},
    {"resources/skin/MiniS_03.png", 20, 20},
    {"resources/skin/WebS_01.png", 200, 66},         {"resources/skin/WebS_02.png", 200, 66},
    {"resources/skin/WebS_03.png", 200, 66},
    {"resources/skin/MacroS_01.png", 110, 27},       {"resources/skin/MacroS_02.png", 110, 27},
    {"resources/skin/MacroS_03.png", 110, 27},
    {"resources/skin/MacroBtnS_01.png", 44, 27},     {"resources/skin/MacroBtnS_02.png", 44, 27},
    {"resources/skin/MacroBtnS_03.png", 44, 27},
    {"resources/skin/CbS_D.png", 16, 16},            {"resources/skin/CbS_E.png", 16, 16},
    {"resources/skin/Bar1_D.png", 26, 18},           {"resources/skin/Bar1_E.png", 26, 18},
    {"resources/skin/Bar2_D.png", 20, 18},           {"resources/skin/Bar2_E.png", 20, 18},
    {"resources/skin/Col_F.png", 32, 40},
    {"resources/skin/RdS_D.png", 15, 15},            {"resources/skin/RdS_E.png", 15, 15},
    {"resources/skin/InsertDelayBase.png", 207, 162}, {"resources/skin/InsertKeyBase.png", 207, 162},
    {"resources/skin/InsertXYBase.png", 207, 162},
    {"resources/skin/Msg.png", 530, 200},
    {"resources/skin/ImageList1.png", 200, 20},
    {"resources/skin/EngineerLogo.png", 1076, 60},
    {"resources/skin/AppIcon.png", 64, 64},
    {"packaging/icons/16x16/orvex71.png", 16, 16},    {"packaging/icons/22x22/orvex71.png", 22, 22},
    {"packaging/icons/24x24/orvex71.png", 24, 24},    {"packaging/icons/32x32/orvex71.png", 32, 32},
    {"packaging/icons/48x48/orvex71.png", 48, 48},    {"packaging/icons/64x64/orvex71.png", 64, 64},
    {"packaging/icons/128x128/orvex71.png", 128, 128}, {"packaging/icons/256x256/orvex71.png", 256, 256},
};

// The pictures whose outside is see-through.
const char* const kShaped[] = {"resources/skin/L1_BackGround.png", "resources/skin/L3_BackGround.png",
                               "resources/skin/Msg.png"};

constexpr quint32 kSeeThrough = 0xFF800000;  // opaque RGB (128, 0, 0) as ARGB

// Only what the tests need from a PNG: the IHDR header fields and the IDAT payloads joined in file
// order, still compressed.
struct Png {
    int width = 0;
    int height = 0;
    int colourType = 0;
    int bitDepth = 0;
    int interlace = 0;
    QByteArray idat;
};

// Reads the chunks of a PNG file; nullopt when it is no PNG.
std::optional<Png> ReadPng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(QByteArray::fromHex("89504E470D0A1A0A")))
        return std::nullopt;
    Png png;
    qsizetype at = 8;
    // A chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC, so each
    // chunk costs 12 bytes plus its data; the loop ends once fewer than 12 bytes remain.
    while (at + 12 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        // A chunk whose stated length runs past the end of the file makes the whole file count as
        // no PNG.
        if (at + 12 + qsizetype(length) > bytes.size())
            return std::nullopt;
        const char* data = bytes.constData() + at + 8;
        // IHDR data is 13 bytes: width, height, bit depth, colour type, compression, filter and
        // interlace, so interlace sits at byte 12. An IHDR of any other length is skipped.
        if (type == "IHDR" && length == 13) {
            png.width = int(qFromBigEndian<quint32>(data));
            png.height = int(qFromBigEndian<quint32>(data + 4));
            png.bitDepth = quint8(data[8]);
            png.colourType = quint8(data[9]);
            png.interlace = quint8(data[12]);
        } else if (type == "IDAT") {
            // A picture's compressed stream may be split over several IDAT chunks; appending them
            // in order rebuilds the single zlib stream.
            png.idat.append(data, length);
        }
        // Moves past the header, the data and the CRC; for example, an IHDR of length 13 advances
        // at by 25.
        at += 12 + qsizetype(length);
    }
    // A width still at 0 means no valid IHDR was seen, which is treated the same as a file that is
    // not a PNG.
    return png.width > 0 ? std::optional<Png>(png) : std::nullopt;
}

// The PNG Paeth predictor picks whichever of left (a), up (b) or up-left (c) is closest to a + b -
// c, with ties going to a, then b. Example: a=10, b=20, c=15 gives p=15, pa=5, pb=5, pc=0, so the
// result is c.
int Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

// The pixels as ARGB, row by row; empty for a format the reader lacks.
std::vector<quint32> DecodePixels(const Png& png)
{
    // PNG colour type 6 is RGBA and 2 is RGB; any other type, a bit depth other than 8 or an
    // interlaced picture yields an empty result.
    const int channels = png.colourType == 6 ? 4 : png.colourType == 2 ? 3 : 0;
    if (channels == 0 || png.bitDepth != 8 || png.interlace != 0)
        return {};
    // Bytes per decoded row, without the filter byte; a 20-pixel-wide RGBA row has a stride of 80.
    const int stride = png.width * channels;
    QByteArray framed(4, '\0');
    // qUncompress expects the uncompressed size as a 4-byte big-endian prefix in front of the zlib
    // stream. Each row carries one extra filter byte, so a 20 x 20 RGBA picture gives (80 + 1) *
    // 20 = 1620.
    qToBigEndian<quint32>(quint32((stride + 1) * png.height), framed.data());
    const QByteArray raw = qUncompress(framed + png.idat);
    // A stream that inflates to any other size means a corrupt or mismatched picture, and it
    // yields an empty result.
    if (raw.size() != qsizetype(stride + 1) * png.height)
        return {};
    // The row above the first row is taken as all zeros, so Up and Paeth filters on row 0 add
    // nothing from above.
    std::vector<quint8> previous(static_cast<size_t>(stride), 0);
    std::vector<quint8> line(static_cast<size_t>(stride));
    std::vector<quint32> pixels;
    pixels.reserve(size_t(png.width) * size_t(png.height));
    for (int y = 0; y < png.height; ++y) {
        const auto* row = reinterpret_cast<const quint8*>(raw.constData()) + qsizetype(y) * (stride + 1);
        const int filter = row[0];
        for (int i = 0; i < stride; ++i) {
            // The left neighbour is the already decoded byte one pixel back in the same row; bytes
            // of the first pixel use 0, as the PNG filters require.
            const int a = i >= channels ? line[size_t(i - channels)] : 0;
            const int b = previous[size_t(i)];
            const int c = i >= channels ? previous[size_t(i - channels)] : 0;
            // Filter byte 0 is None, 1 Sub, 2 Up, 3 Average (rounded down) and 4 Paeth.
            const int predictor = filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? Paeth(a, b, c) : 0;
            // The sum wraps modulo 256, as PNG defines it; a stored 250 plus a predictor of 10
            // decodes to 4.
            line[size_t(i)] = quint8(row[1 + i] + predictor);
        }
        for (int x = 0; x < png.width; ++x) {
            const quint8* p = line.data() + size_t(x) * size_t(channels);
            // RGB pictures have no alpha channel and count as fully opaque.
            const quint32 alpha = channels == 4 ? p[3] : 255;
            pixels.push_back((alpha << 24) | (quint32(p[0]) << 16) | (quint32(p[1]) << 8) | p[2]);
        }
        // This decoded row becomes the "up" row for the next row's filter.
        previous = line;
    }
    return pixels;
}

// Decoded pixels in row-major order; at(x, y) reads index y * width + x.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<quint32> pixels;
    quint32 at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Returns an empty Picture when the file is missing or not a PNG. It keeps the size but has no
// pixels when the format is one the reader does not support, so callers test pixels.empty().
Picture Load(const char* relativePath)
{
    const std::optional<Png> png = ReadPng(kRoot.filePath(QString::fromLatin1(relativePath)));
    if (!png)
        return {};
    return {png->width, png->height, DecodePixels(*png)};
}

// Exact, case-sensitive match of a catalogue path against the see-through list.
bool IsShaped(const QString& path)
{
    for (const char* shaped : kShaped) {
        if (path == QLatin1String(shaped))
            return true;
    }
    return false;
}

// A missing file stops the test at once, while size mismatches are all reported before it ends.
TEST(SkinPicturesTest, EveryCataloguedPictureHasItsCataloguedSize)
{
    for (const Catalogued& entry : kCatalogue) {
        const std::optional<Png> png = ReadPng(kRoot.filePath(QString::fromLatin1(entry.path)));
        ASSERT_TRUE(png.has_value()) << entry.path << " is missing or no PNG";
        EXPECT_EQ(png->width, entry.width) << entry.path;
        EXPECT_EQ(png->height, entry.height) << entry.path;
    }
}

// Only plain files are listed, not subfolders; packaging paths in the catalogue never match here
// and need no special case.
TEST(SkinPicturesTest, SkinFolderHoldsNoPictureOutsideTheCatalogue)
{
    // A misspelt name ("Bar1_e.png") would leave the real picture missing at
    // run time; the folder must hold exactly the catalogued files.
    const QStringList files = QDir(kRoot.filePath(QStringLiteral("resources/skin"))).entryList(QDir::Files);
    for (const QString& file : files) {
        const QString path = QStringLiteral("resources/skin/") + file;
        bool known = false;
        for (const Catalogued& entry : kCatalogue)
            known = known || path == QLatin1String(entry.path);
        EXPECT_TRUE(known) << path.toStdString();
    }
}

// The shape comes from a colour key rather than from alpha: the corners must be exactly the key
// colour, each edge's midpoint must not be, and every pixel must stay opaque.
TEST(SkinPicturesTest, WindowAndDialogBackgroundsAreSeeThroughOutsideTheirOutline)
{
    for (const char* path : kShaped) {
        const Picture picture = Load(path);
        ASSERT_FALSE(picture.pixels.empty()) << path;
        const int w = picture.width;
        const int h = picture.height;
        // Checks the four corner pixels, from (0, 0) to (w - 1, h - 1).
        for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
            EXPECT_EQ(picture.at(x, y), kSeeThrough) << path << " corner " << x << "," << y;
        // The edges between the corners belong to the window.
        EXPECT_NE(picture.at(w / 2, 0), kSeeThrough) << path;
        EXPECT_NE(picture.at(w / 2, h - 1), kSeeThrough) << path;
        EXPECT_NE(picture.at(0, h / 2), kSeeThrough) << path;
        EXPECT_NE(picture.at(w - 1, h / 2), kSeeThrough) << path;
        // An alpha below 255 fails here, because the shaping depends only on the key colour.
        for (const quint32 pixel : picture.pixels)
            ASSERT_EQ(pixel >> 24, 0xFFu) << path << " has a pixel that is not opaque";
    }
}

// The key colour may appear only in shaped pictures. A fully transparent pixel with the same RGB
// does not match, because its alpha byte differs.
TEST(SkinPicturesTest, NoOtherPictureUsesTheSeeThroughColour)
{
    for (const Catalogued& entry : kCatalogue) {
        if (IsShaped(QString::fromLatin1(entry.path)))
            continue;
        const Picture picture = Load(entry.path);
        ASSERT_FALSE(picture.pixels.empty()) << entry.path;
        for (const quint32 pixel : picture.pixels)
            ASSERT_NE(pixel, kSeeThrough) << entry.path;
    }
}

// Checks x 8..23 and y 8..31, which lies inside the clearCore rectangle (6, 6, 20, 28) that the
// picture catalogue gives Col_F.
TEST(SkinPicturesTest, SwatchFrameInteriorIsFullyTransparent)
{
    const Picture frame = Load("resources/skin/Col_F.png");
    ASSERT_FALSE(frame.pixels.empty());
    for (int y = 8; y < 32; ++y) {
        for (int x = 8; x < 24; ++x)
            ASSERT_EQ(frame.at(x, y) >> 24, 0u) << "Col_F at " << x << "," << y;
    }
    // The rim is opaque, so the swatch's rectangle does not peek out.
    EXPECT_EQ(frame.at(0, 0) >> 24, 0xFFu);
    // The bottom-right pixel of the 32 x 40 frame.
    EXPECT_EQ(frame.at(31, 39) >> 24, 0xFFu);
}

}  // namespace
