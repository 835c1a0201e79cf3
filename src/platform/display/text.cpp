#include "platform/display/text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace tollundra {
namespace {

// The part of a picture that is not wholly transparent: what a line of text leaves of its box is blended every frame.
QRect inkedPart(const QImage& picture) {
    const auto inkedRow = [&picture](int y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        return std::any_of(pixels, pixels + picture.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; });
    };
    int top = 0;
    while (top < picture.height() && !inkedRow(top)) ++top;
    int bottom = picture.height() - 1;
    while (bottom > top && !inkedRow(bottom)) --bottom;
    if (top > bottom) return {};

    int left = picture.width();
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < left; ++x) {
            if (qAlpha(pixels[x]) != 0) left = x;
        }
        for (int x = picture.width() - 1; x > right; --x) {
            if (qAlpha(pixels[x]) != 0) right = x;
        }
    }
    return {QPoint(left, top), QPoint(right, bottom)};
}

// Qt's fonts come in whole pixel sizes. Laying out this much larger gives the fractions.
constexpr double kLayoutScale = 4;
constexpr double kUnbounded = 1e6;
constexpr double kLargestRasterSide = 4096;

// Roboto's own proportions. Every line has them, so that an emoji does not push its line apart.
constexpr double kAscent = 0.94;
constexpr double kLineHeight = 1.19;

QString withLineSeparators(QString text) {
    return text.remove('\r').replace('\n', QChar::LineSeparator).replace('\t', ' ');
}

double leftOfLine(Align align, double spareWidth) {
    return align == Align::Left ? 0 : align == Align::Center ? spareWidth / 2 : spareWidth;
}

// Breaks and places the lines, and gives the size of the whole in content units.
QSizeF arrange(QTextLayout& layout, const QString& text, Font font, const TextBox& box) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setFont(font.toQFont(kLayoutScale));
    layout.setText(withLineSeparators(text));
    layout.setCacheEnabled(true);

    const double lineHeight = font.size * kLineHeight;
    const double mostLines = box.height > 0 ? std::max(1.0, std::floor((box.height + 1) / lineHeight)) : kUnbounded;
    double widest = 0;
    layout.beginLayout();
    while (layout.lineCount() < mostLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(box.width > 0 ? box.width * kLayoutScale : kUnbounded);
        widest = std::max(widest, line.naturalTextWidth() / kLayoutScale);
    }
    layout.endLayout();

    const QSizeF size(box.width > 0 ? box.width : std::ceil(widest),
                      box.height > 0 ? box.height : std::ceil(std::max(1, layout.lineCount()) * lineHeight));
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const double baseline = (i * lineHeight + font.size * kAscent) * kLayoutScale;
        line.setPosition(
            {leftOfLine(box.align, size.width() * kLayoutScale - line.naturalTextWidth()), baseline - line.ascent()});
    }
    return size;
}

}  // namespace

QSizeF measureText(const QString& text, Font font, TextBox box) {
    QTextLayout layout;
    return arrange(layout, text, font, box);
}

QString elideText(const QString& text, Font font, double width) {
    return QFontMetricsF(font.toQFont(kLayoutScale)).elidedText(text, Qt::ElideRight, width * kLayoutScale);
}

Text::Text(QString text, Font font, QColor color, TextBox box)
    : text_(std::move(text)), font_(font), color_(color), box_(box) {
    layOut();
    moveTo(width() / 2, height() / 2);
}

Text::~Text() = default;

void Text::setText(QString text) {
    if (text_ == text) return;
    text_ = std::move(text);
    layOut();
}

void Text::setColor(QColor color) {
    if (std::exchange(color_, color) == color) return;
    raster_ = {};
    lookChanged();
}

void Text::setFont(Font font) {
    if (std::exchange(font_, font) != font) layOut();
}

int Text::lineCount() const { return layout_->lineCount(); }

void Text::shrinkToFit(double maxWidth) { setScale(width() > maxWidth ? maxWidth / width() : 1); }

void Text::layOut() {
    layout_ = std::make_unique<QTextLayout>();
    raster_ = {};
    resize(arrange(*layout_, text_, font_, box_));
    lookChanged();
}

// With the text's top-left corner on the painter's origin, in content units.
void Text::drawLines(QPainter& painter) const {
    painter.scale(1 / kLayoutScale, 1 / kLayoutScale);
    painter.setPen(color_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    layout_->draw(&painter, {0, 0});
}

// Keeping only the inked part costs a scan of the picture each time the scale changes, which is seldom, and saves
// blending the bare rest of the box in every frame that the text is painted in.
void Text::rasterize(QSizeF scale) const {
    const int margin = qCeil(overhang() * scale.height());
    QImage picture(qCeil(width() * scale.width()) + 2 * margin, qCeil(height() * scale.height()) + 2 * margin,
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    picture.setOffset({-margin, -margin});
    rasterScale_ = scale;

    QPainter painter(&picture);
    painter.translate(margin, margin);
    painter.scale(scale.width(), scale.height());
    drawLines(painter);
    painter.end();

    const QRect inked = inkedPart(picture);
    if (inked.isEmpty()) {
        raster_ = QImage();  // Nothing shows: blanks, or ink too faint to leave a mark.
    } else if (inked != picture.rect()) {
        const QPoint offset = picture.offset() + inked.topLeft();
        raster_ = picture.copy(inked);
        raster_->setOffset(offset);
    } else {
        raster_ = std::move(picture);
    }
}

void Text::paint(QPainter& painter, const QTransform& toDevice) const {
    const QRect pixels = snapToPixels(toDevice.mapRect(localBounds()));
    if (isUpright(toDevice) && std::max(pixels.width(), pixels.height()) <= kLargestRasterSide) {
        const QSizeF scale(toDevice.m11(), toDevice.m22());
        if (!raster_ || rasterScale_ != scale) rasterize(scale);
        if (!raster_->isNull()) painter.drawImage(pixels.topLeft() + raster_->offset(), *raster_);
        return;
    }

    painter.save();
    painter.setTransform(toDevice, true);
    painter.translate(localBounds().topLeft());
    drawLines(painter);
    painter.restore();
}

}  // namespace tollundra
