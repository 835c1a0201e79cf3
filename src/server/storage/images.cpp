#include "server/storage/images.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <mutex>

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

quint32 bigEndian(const QByteArray& bytes, qsizetype at, qsizetype width) {
    quint32 value = 0;
    for (qsizetype index = at; index < at + width; ++index) value = value << 8 | static_cast<uchar>(bytes[index]);
    return value;
}

int side(quint32 pixels) { return static_cast<int>(std::min<quint32>(pixels, std::numeric_limits<int>::max())); }

bool isRestartOrStuffing(uchar code) { return code == 0 || (code >= 0xd0 && code <= 0xd7); }

// The coefficients a decoder keeps for the whole image, at full size, while it reads a JPEG in several scans: 64 of
// two bytes for each block of eight by eight of every component, each rounded up to whole units of its sampling.
std::optional<qint64> bufferedCoefficients(const QByteArray& bytes, qsizetype frame, qsizetype length, QSize size) {
    constexpr qint64 kBlock = 8;
    constexpr qint64 kBytesPerBlock = 64 * 2;
    const auto components = static_cast<uchar>(bytes[frame + 7]);
    if (components == 0 || length < 8 + 3 * qsizetype(components)) return std::nullopt;
    const auto sampling = [&](int index, int shift) {
        return (static_cast<uchar>(bytes[frame + 9 + 3 * index]) >> shift) & 0xf;
    };
    int widest = 0;
    int tallest = 0;
    for (int index = 0; index < components; ++index) {
        if (sampling(index, 4) == 0 || sampling(index, 0) == 0) return std::nullopt;
        widest = std::max(widest, sampling(index, 4));
        tallest = std::max(tallest, sampling(index, 0));
    }
    const auto blocks = [](qint64 pixels, qint64 factor, qint64 most) {
        const qint64 count = (pixels * factor + most * kBlock - 1) / (most * kBlock);
        return (count + factor - 1) / factor * factor;
    };
    qint64 total = 0;
    for (int index = 0; index < components; ++index) {
        total += blocks(size.width(), sampling(index, 4), widest) * blocks(size.height(), sampling(index, 0), tallest) *
                 kBytesPerBlock;
    }
    return total;
}

// From the start marker through each segment, stepping over a scan's coded data, to the end marker. What follows that
// is ignored, as decoders do. A decoder takes the first frame header and may ignore later ones, so a second one is
// refused: its size would not be the size decoded.
std::optional<PictureShape> wholeJpegShape(const QByteArray& bytes) {
    std::optional<QSize> size;
    qint64 coefficients = 0;
    int components = 0;
    bool isBuffered = false;
    bool hasScan = false;
    const qsizetype end = bytes.size();
    for (qsizetype at = 2;;) {
        if (at >= end || static_cast<uchar>(bytes[at]) != 0xff) return std::nullopt;
        while (at < end && static_cast<uchar>(bytes[at]) == 0xff) ++at;
        if (at >= end) return std::nullopt;
        const auto code = static_cast<uchar>(bytes[at++]);
        if (code == 0xd9) {
            if (!hasScan) return std::nullopt;
            return PictureShape{"jpeg", *size, isBuffered ? coefficients : 0};
        }
        if (code == 0x01 || isRestartOrStuffing(code)) continue;

        if (at + 2 > end) return std::nullopt;
        const qsizetype length = bigEndian(bytes, at, 2);
        if (length < 2 || at + length > end) return std::nullopt;
        const bool isFrame = code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc;
        if (isFrame) {
            if (size || length < 8) return std::nullopt;
            size = QSize(side(bigEndian(bytes, at + 5, 2)), side(bigEndian(bytes, at + 3, 2)));
            const auto buffered = bufferedCoefficients(bytes, at, length, *size);
            if (!buffered) return std::nullopt;
            coefficients = *buffered;
            components = static_cast<uchar>(bytes[at + 7]);
            // Progressive frames: 0xc2, 0xc6, 0xca and 0xce.
            isBuffered = (code & 0x3) == 0x2;
        }
        if (code == 0xda) {
            if (!size || length < 3) return std::nullopt;
            // A scan of only some of the components: the others come in later scans, and the image waits for them.
            isBuffered = isBuffered || static_cast<uchar>(bytes[at + 2]) < components;
        }
        at += length;
        if (code != 0xda) continue;

        hasScan = true;
        // The coded data runs to the first 0xff that is not followed by a stuffed zero or a restart.
        do {
            at = bytes.indexOf('\xff', at);
            if (at < 0 || at + 1 >= end) return std::nullopt;
        } while (isRestartOrStuffing(static_cast<uchar>(bytes[++at])));
        --at;
    }
}

// From the header chunk to the end chunk, each chunk's length within the file.
std::optional<PictureShape> wholePngShape(const QByteArray& bytes) {
    constexpr qsizetype kSignature = 8;
    constexpr qsizetype kFraming = 12;
    std::optional<QSize> size;
    bool hasData = false;
    for (qsizetype at = kSignature; at + kFraming <= bytes.size();) {
        const qsizetype length = bigEndian(bytes, at, 4);
        const QByteArrayView type = QByteArrayView(bytes).sliced(at + 4, 4);
        if (length > bytes.size() - at - kFraming) return std::nullopt;
        if (at == kSignature) {
            if (type != "IHDR" || length < 8) return std::nullopt;
            size = QSize(side(bigEndian(bytes, at + 8, 4)), side(bigEndian(bytes, at + 12, 4)));
        }
        hasData = hasData || type == "IDAT";
        if (type == "IEND") return hasData ? std::optional(PictureShape{"png", *size}) : std::nullopt;
        at += kFraming + length;
    }
    return std::nullopt;
}

// Qt refuses to decode into more memory than its allocation limit, in megabytes (0 is none), but counts only the image
// it makes: what the decoder buffers besides is counted here too. The limit is read here rather
// than taken from kDecoderMegabytes, so that the two agree whoever sets it.
bool fitsInMemory(QSize size, qint64 buffered) {
    constexpr qint64 kBytesPerPixel = 4;
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    return limit == 0 || qint64(size.width()) * size.height() * kBytesPerPixel + buffered <= limit;
}

// The image reader reads past some damage and only warns of it: a JPEG whose coded data ends early, even with an end
// marker after it, is decoded all the same, its missing part grey. Qt's message handler and category filter are the
// process's own, so they are installed once, and each decoding listens only on its thread, for its own call: several
// workers decode at once. What no decoding hears goes where it went before.
class ReaderWarnings {
public:
    ReaderWarnings() : outer_(std::exchange(listening, this)) { std::call_once(installed, install); }
    ~ReaderWarnings() { listening = outer_; }
    ReaderWarnings(const ReaderWarnings&) = delete;
    ReaderWarnings& operator=(const ReaderWarnings&) = delete;

    bool heard() const { return heard_; }

private:
    static void install() {
        usualFilter = QLoggingCategory::installFilter(keepWarnings);
        usualHandler = qInstallMessageHandler(heed);
    }

    // The host's logging rules may silence the reader's warnings, but a decoding must still hear them.
    static void keepWarnings(QLoggingCategory* category) {
        // Empty only while the filter is being installed, when the category has been filtered already.
        if (const QLoggingCategory::CategoryFilter usual = usualFilter) usual(category);
        if (QByteArrayView(category->categoryName()).startsWith("qt.gui.imageio")) {
            category->setEnabled(QtWarningMsg, true);
        }
    }

    // Some warnings tell of the way a file is written, not of pixels lost: stray bytes between its parts, as some
    // cameras leave, or a header of a revision or colour transform that the reader does not know and reads past.
    static bool isDamage(const QString& message) {
        static const QStringList kHarmless{"extraneous bytes before marker", "unknown JFIF revision number",
                                           "Unknown Adobe color transform code"};
        return std::ranges::none_of(kHarmless, [&](const QString& harmless) { return message.contains(harmless); });
    }

    static void heed(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (listening != nullptr && (type == QtWarningMsg || type == QtCriticalMsg) && isDamage(message)) {
            listening->heard_ = true;
            return;
        }
        // Waits for install() if it is still under way on another thread.
        std::call_once(installed, install);
        if (usualHandler != nullptr) usualHandler(type, context, message);
    }

    static inline std::once_flag installed;
    static inline std::atomic<QLoggingCategory::CategoryFilter> usualFilter = nullptr;
    static inline QtMessageHandler usualHandler = nullptr;
    static inline thread_local ReaderWarnings* listening = nullptr;

    ReaderWarnings* outer_;
    bool heard_ = false;
};

}  // namespace

void limitDecoderMemory() { QImageReader::setAllocationLimit(kDecoderMegabytes); }

PictureShape pictureShape(const QByteArray& bytes) {
    const QByteArray format = imageFormatOf(bytes);
    if (format.isEmpty()) throw Refusal(Status::BadRequest, "not a JPEG or PNG picture");
    const std::optional<PictureShape> shape = format == "jpeg" ? wholeJpegShape(bytes) : wholePngShape(bytes);
    if (!shape || shape->size.isEmpty()) throw Refusal(Status::BadRequest, "the picture is damaged or cut off");
    return *shape;
}

QSize headerSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray format = imageFormatOf(file.peek(4));
    if (format.isEmpty()) return {};
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

QImage decodeImage(const QByteArray& bytes, QSize enough, Qt::AspectRatioMode mode) {
    const PictureShape shape = pictureShape(bytes);
    if (std::max(shape.size.width(), shape.size.height()) > kLongestPictureSide)
        throw Refusal(Status::TooLarge, "picture too large");

    QSize decoded = shape.size;
    if (enough.isValid()) decoded = decoded.boundedTo(shape.size.scaled(enough, mode).expandedTo({1, 1}));
    // A PNG is decoded whole, whatever size it is then scaled to.
    if (!fitsInMemory(shape.format == "jpeg" ? decoded : shape.size, shape.buffered))
        throw Refusal(Status::TooLarge, "picture too large");

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, shape.format);
    reader.setAutoDetectImageFormat(false);
    if (decoded != shape.size) reader.setScaledSize(decoded);
    const ReaderWarnings warnings;
    QImage image = reader.read();
    if (image.size() != decoded || warnings.heard()) throw Refusal(Status::BadRequest, "the picture is damaged");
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
