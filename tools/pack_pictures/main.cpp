// Packs the committed skin pictures (PNG) into the form the window draws them
// in (see ui/widgets/PackedPicture.h). Run by the build for every picture:
//   orvex71_pack_pictures OUTPUT_DIR PICTURE.png ...
// writes OUTPUT_DIR/<name>.argb, and OUTPUT_DIR/index with a line
// "<name> <width> <height>" per picture, so a control can take a picture's
// size before (or without) the picture being unpacked.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

#include "ui/widgets/PackedPicture.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR PICTURE.png ...\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.exists() && !QDir().mkpath(output.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    QByteArray index;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QImage picture(path);
        if (picture.isNull()) {
            std::fprintf(stderr, "%s: not a picture\n", argv[i]);
            return 1;
        }
        const QByteArray packed = orvex::PackPicture(picture);
        const QString name = QFileInfo(path).completeBaseName();
        index += name.toUtf8() + ' ' + QByteArray::number(picture.width()) + ' ' + QByteArray::number(picture.height()) + '\n';
        QFile file(output.filePath(name + QStringLiteral(".argb")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(packed) != packed.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    // Built in uncompressed, the resources lie one after another: with every
    // one a whole number of pixels long, the pixels after the index stay
    // aligned for reading in place. (Blank lines are no entries.)
    while (index.size() % 4 != 0)
        index += '\n';
    QFile file(output.filePath(QStringLiteral("index")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(index) != index.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    return 0;
}
