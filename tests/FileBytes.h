#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "config/ImageLayout.h"

namespace orvex::test {

// The bytes of a file; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a file plainly (not atomically), as another program might.
inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ImageBytes(const ImageBuffer& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size()));
}

}  // namespace orvex::test
