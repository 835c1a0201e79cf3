#include "server/storage/images.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "server/failures.h"

namespace tollundra::server {
namespace {

constexpr int kJpegQuality = 86;
constexpr QSize kFigureSize(16, 32);

// A box of the figure: where its front and its back lie in the skin, and where it stands seen from the front.
struct BodyPart {
    QRect front;
    int backX;
    QPoint position;
    bool isMirrored = false;
};

// Both layouts hold these; the left limbs mirror the right ones.
constexpr BodyPart kBodyParts[] = {
    {{8, 8, 8, 8}, 24, {4, 0}},           {{20, 20, 8, 12}, 32, {4, 8}}, {{44, 20, 4, 12}, 52, {0, 8}},
    {{44, 20, 4, 12}, 52, {12, 8}, true}, {{4, 20, 4, 12}, 12, {4, 20}}, {{4, 20, 4, 12}, 12, {8, 20}, true},
};
constexpr BodyPart kHat{{40, 8, 8, 8}, 56, {4, 0}};

enum class Side { Front, Back };

QImage figure(const QImage& skin, Side side) {
    QImage image(kFigureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const auto draw = [&](const BodyPart& part) {
        QRect source = part.front;
        if (side == Side::Back) source.moveLeft(part.backX);
        painter.drawImage(part.position, skin.copy(source).mirrored(part.isMirrored, false));
    };
    for (const BodyPart& part : kBodyParts) draw(part);
    if (skin.hasAlphaChannel()) draw(kHat);
    return image;
}

}  // namespace

QImage decodeImage(const QByteArray& bytes) {
    const QByteArray format = imageFormatOf(bytes);
    if (format.isEmpty()) throw Refusal(Status::BadRequest, "not a JPEG or PNG picture");

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (std::max(size.width(), size.height()) > kLongestPictureSide)
        throw Refusal(Status::TooLarge, "picture too large");
    QImage image = reader.read();
    if (image.isNull()) throw Refusal(Status::BadRequest, "the picture is damaged");
    return image;
}

QByteArray encodeImage(const QImage& image) {
    QBuffer buffer;
    if (image.hasAlphaChannel()) {
        image.save(&buffer, "png");
    } else {
        image.save(&buffer, "jpeg", kJpegQuality);
    }
    return buffer.data();
}

QImage cropToFill(const QImage& image, QSize size) {
    // Cut first: scaling a sliver until it covers the size could take gigabytes.
    QRect kept(QPoint(), size.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    kept.moveTo((image.width() - kept.width()) / 2, (image.height() - kept.height()) / 2);
    return image.copy(kept).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool isSkin(const QImage& image) { return isSkinSize(image.size()); }

QImage skinPortrait(const QImage& skin, QSize size) {
    QImage portrait(size, QImage::Format_RGB32);
    QPainter painter(&portrait);
    QLinearGradient backdrop(0, 0, 0, size.height());
    backdrop.setStops({{0, QColor(150, 178, 208)}, {1, QColor(222, 231, 240)}});
    painter.fillRect(portrait.rect(), backdrop);

    const int cell = std::max(1, size.height() / (kFigureSize.height() + 4));
    const QSize shown = kFigureSize * cell;
    const int top = (size.height() - shown.height()) / 2;
    const int gap = 3 * cell;
    painter.drawImage(QRect({size.width() / 2 - gap - shown.width(), top}, shown), figure(skin, Side::Front));
    painter.drawImage(QRect({size.width() / 2 + gap, top}, shown), figure(skin, Side::Back));
    return portrait;
}

}  // namespace tollundra::server
