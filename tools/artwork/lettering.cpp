/*
 * Paints lettering and drawings, fitted into the canvas's area. An SVG keeps its own colours,
 * while glyphs and text are drawn in black first, where only their coverage counts, and then get
 * the layer's colour in one pass. Text can have a glyph in front, which is drawn by the same code
 * and coloured together with the letters. A missing drawing, an unknown weight or alignment, or
 * text that does not fit ends in a Mistake.
 */
#include <QFontMetricsF>
#include <QPainterPath>
#include <QSvgRenderer>

#include "artwork/layers.h"

namespace tollundra::artwork {
namespace {

/// Text is laid out at this size and then scaled, so that it is spaced alike at every pixel ratio.
constexpr int kLayoutSize = 100;
constexpr double kLineHeight = 1.25;
constexpr double kSmallestText = 6;

/// The project's own drawings come before the icon set.
QByteArray svgNamed(const Canvas& canvas, const QString& name) {
    // The first folder that has the file wins, so a drawing beside the table can replace an icon
    // of the same name.
    for (const QString& folder : {canvas.folder().filePath("svg"), QString(TOLLUNDRA_GLYPH_DIR)}) {
        QFile file(folder + '/' + name + ".svg");
        if (file.open(QIODevice::ReadOnly)) return file.readAll();
    }
    throw Mistake("no glyph or drawing named " + name);
}

void drawSvg(Canvas& canvas, const QByteArray& svg, const QRectF& box) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) throw Mistake("the drawing is not valid SVG");
    renderer.render(&canvas.painter(),
                    centredIn(box, renderer.viewBoxF().size().scaled(box.size(), Qt::KeepAspectRatio)));
}

void drawGlyph(Canvas& canvas, const QString& name, const QRectF& box, double boldness) {
    // The stroke goes onto the root element, from which shapes without a stroke of their own
    // inherit it. Its width is in the drawing's units.
    const QString outline = QString(R"(<svg stroke="black" stroke-linejoin="round" stroke-width="%1" )").arg(boldness);
    QByteArray svg = svgNamed(canvas, name).replace("currentColor", "black");
    drawSvg(canvas, boldness > 0 ? svg.replace("<svg ", outline.toUtf8()) : svg, box);
}

/// Colours all that the layer has drawn.
void tint(Canvas& canvas) {
    QPainter& painter = canvas.painter();
    // SourceIn keeps the coverage of each pixel and replaces its colour. The mode stays set, so
    // tinting has to be the last step.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter may be scaled, so the viewport is mapped back to its coordinates to cover the
    // whole surface.
    painter.fillRect(painter.transform().inverted().mapRect(QRectF(painter.viewport())),
                     canvas.brush("color", "white"));
}

QFont fontOf(const Layer& layer) {
    static const QMap<QString, QFont::Weight> kWeights{{"light", QFont::Light},
                                                       {"regular", QFont::Normal},
                                                       {"medium", QFont::Medium},
                                                       {"bold", QFont::Bold},
                                                       {"black", QFont::Black}};
    const QString weight = layer.options.value("weight", "medium");
    if (!kWeights.contains(weight)) throw Mistake("unknown weight " + weight);
    QFont font("Roboto");
    font.setPixelSize(kLayoutSize);
    font.setWeight(kWeights[weight]);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// 0 for left, 1 for right.
double alignmentOf(const Layer& layer) {
    const auto index = QStringList{"left", "center", "right"}.indexOf(layer.options.value("align", "center"));
    if (index < 0) throw Mistake("align is left, center or right");
    return static_cast<double>(index) / 2;
}

}  // namespace

void paintSvg(Canvas& canvas) { drawSvg(canvas, svgNamed(canvas, canvas.layer().subject), canvas.area()); }

void paintGlyph(Canvas& canvas) {
    const Layer& layer = canvas.layer();
    const double side = layer.number("size", canvas.square().width());
    drawGlyph(canvas, layer.subject, centredIn(canvas.area(), {side, side}), layer.number("bold", 0));
    tint(canvas);
}

void paintText(Canvas& canvas) {
    const Layer& layer = canvas.layer();
    const QRectF area = canvas.area();
    const QFont font = fontOf(layer);
    const QFontMetricsF metrics(font);
    const QStringList lines = layer.subject.split('\n');
    const double alignment = alignmentOf(layer);

    double textWidth = 0;
    for (const QString& line : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const double glyphSide = layer.options.contains("glyph") ? kLayoutSize * 1.1 : 0;
    const double indent = glyphSide * 1.35;
    // Line spacing counts between lines only: one line is 100 high, two are 225.
    const QSizeF block(indent + textWidth, kLayoutSize * (1 + kLineHeight * static_cast<double>(lines.size() - 1)));

    const double wanted = layer.number("size", std::clamp(area.height() * .45, 10.0, 17.0));
    // An area 30 high wants 13.5 pixels. Two lines would then need 30.4, so the height limits the
    // scale to 30 / 225, which gives 13.3.
    const double scale = std::min({wanted / kLayoutSize, area.width() / block.width(), area.height() / block.height()});
    // Shrinking stops at 6 pixels, or at the wanted size if that is smaller; the .01 allows for
    // rounding.
    if (scale * kLayoutSize < std::min(wanted, kSmallestText) - .01) throw Mistake("no room for " + layer.subject);

    QPainter& painter = canvas.painter();
    painter.save();
    // From here on, x starts at the block's left edge and y is 0 at its middle.
    painter.translate(area.left() + (area.width() - block.width() * scale) * alignment, area.center().y());
    painter.scale(scale, scale);
    if (glyphSide > 0) drawGlyph(canvas, layer.options["glyph"], {0, -glyphSide / 2, glyphSide, glyphSide}, .3);
    QPainterPath path;
    // Outlines of letters may overlap, and the default odd-even rule would leave holes there.
    path.setFillRule(Qt::WindingFill);
    // Centres the capitals, not the font's full height: a single line gets capHeight / 2, two
    // lines get that minus and plus 62.5.
    double baseline = (kLayoutSize - block.height() + metrics.capHeight()) / 2;
    for (const QString& line : lines) {
        path.addText(indent + (textWidth - metrics.horizontalAdvance(line)) * alignment, baseline, font, line);
        baseline += kLayoutSize * kLineHeight;
    }
    painter.fillPath(path, Qt::black);
    painter.restore();
    tint(canvas);
}

}  // namespace tollundra::artwork
