#pragma once

#include <QByteArray>
#include <QImage>

namespace orvex {

// The skin pictures are built into the program in the form they are drawn:
// 32-bit pixels ready for the screen (premultiplied, or plain RGB when the
// picture has no transparency), behind a 16-byte header ("OXP1", width,
// height and QImage format, little-endian). The resource compressor keeps
// most of them small in the program; showing one is a single decompression
// into the buffer the picture is then drawn from, with no decoding and no
// copy. Those of the first frame are built in uncompressed and drawn from
// where they lie in the program.

// The packed form of a picture.
QByteArray PackPicture(const QImage& picture);

// The picture over the packed bytes (which it keeps); a null image when they
// are not a packed picture.
QImage UnpackPicture(QByteArray packed);

}  // namespace orvex
