// The bytes of picture files, sound and unsound.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace tollundra {

inline QByteArray pictureBytes(QSize size, const char* format = "jpeg") {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

// A tiny JPEG whose header claims 60000 x 60000 pixels.
inline QByteArray absurdPictureBytes() {
    QByteArray bytes = pictureBytes({8, 8});
    const qsizetype height = bytes.indexOf("\xff\xc0") + 5;
    for (const qsizetype side : {height, height + 2}) qToBigEndian<quint16>(60'000, bytes.data() + side);
    return bytes;
}

}  // namespace tollundra
