// The bytes of picture files, sound and unsound.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QtEndian>

namespace tollundra {

inline QByteArray pictureBytes(QSize size, const char* format = "jpeg") {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

// Fine grain, as a camera's photos have, keeps the JPEG about as heavy as a real photo of that size.
inline QByteArray grainyPhotoBytes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(size.width());
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(24));
            line[x] = qRgb(40 + grain, 120 + grain, 40 + grain);
        }
    }
    QBuffer buffer;
    image.save(&buffer, "jpeg");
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
