/*
 * Builds a picture by merging its layers in their listed order. For each layer that shows in the
 * given state, compose checks the kind and options, has the layer painted on an empty sheet of its
 * own and hands the sheet to lay, which blurs it, adds a shadow and draws it onto the image.
 * Because the sheet is separate, these effects act on the layer as a whole. A picture that treats
 * all states alike is dimmed at the end unless it is at rest.
 */
#include "artwork/compose.h"

#include "artwork/blur.h"
#include "artwork/contrast.h"
#include "artwork/layers.h"

namespace tollundra::artwork {
namespace {

struct Kind {
    void (*paint)(Canvas&);
    QStringList options;
};

const Kind& kindOf(const Layer& layer) {
    static const QStringList kCommon{"at", "inset", "rotate", "flip", "opacity", "blur", "shadow", "mode", "when"};
    static const std::map<QString, Kind> kKinds{
        {"box", {paintBox, {"fill", "stroke", "line", "radius"}}},
        {"circle", {paintCircle, {"fill", "stroke", "line"}}},
        {"polygon", {paintPolygon, {"fill", "stroke", "line"}}},
        {"arrow", {paintArrow, {"from", "to", "bend", "stroke", "line"}}},
        {"spinner", {paintSpinner, {"color"}}},
        {"glyph", {paintGlyph, {"color", "size", "bold"}}},
        {"text", {paintText, {"color", "size", "weight", "align", "glyph"}}},
        {"svg", {paintSvg, {}}},
        {"scene", {paintScene, {"biome", "feature", "light"}}},
        {"avatar", {paintAvatar, {}}},
    };
    const auto kind = kKinds.find(layer.kind);
    if (kind == kKinds.end()) throw Mistake("unknown layer or style " + layer.kind);
    // An unknown key stops the picture instead of being ignored, so a new option has to be listed
    // in the table above before a layer can use it.
    for (const QString& key : layer.options.keys()) {
        if (!kCommon.contains(key) && !kind->second.options.contains(key))
            throw Mistake(layer.kind + " has no option " + key);
    }
    return kind->second;
}

// The sheet covers the whole image, so "keep" also clears everything outside the layer's shape,
// where the sheet is transparent.
QPainter::CompositionMode modeOf(const Layer& layer) {
    static const QMap<QString, QPainter::CompositionMode> kModes{{"above", QPainter::CompositionMode_SourceOver},
                                                                 {"below", QPainter::CompositionMode_DestinationOver},
                                                                 {"inside", QPainter::CompositionMode_SourceAtop},
                                                                 {"erase", QPainter::CompositionMode_DestinationOut},
                                                                 {"keep", QPainter::CompositionMode_DestinationIn}};
    const QString mode = layer.options.value("mode", "above");
    if (!kModes.contains(mode)) throw Mistake("unknown mode " + mode);
    return kModes[mode];
}

bool showsIn(const Layer& layer, State state) {
    static const QStringList kStates{"rest", "over", "pressed"};
    if (!layer.options.contains("when")) return true;
    const QStringList states = layer.options["when"].split(',');
    // All names are checked before the search, so a wrong one is reported even when the state
    // asked for stands first.
    for (const QString& name : states) {
        if (!kStates.contains(name)) throw Mistake("unknown state " + name);
    }
    // The order of kStates must follow the values of State, which serve as the index.
    return states.contains(kStates[static_cast<int>(state)]);
}

bool tellsStatesApart(const Layer& layer) {
    const auto hasForms = [](const QString& value) { return value.contains('/'); };
    // Iterating over Qt's map yields the values, so a slash in whichever option counts.
    return layer.options.contains("when") || std::ranges::any_of(layer.options, hasForms);
}

void wash(QImage& image, QPainter::CompositionMode mode, const QColor& color) {
    QPainter painter(&image);
    painter.setCompositionMode(mode);
    painter.fillRect(image.rect(), color);
}

/// The touched form of a picture that gives none: a bare glyph or caption fades, anything else darkens.
void dim(QImage& image, const Picture& picture) {
    const auto isLettering = [](const Layer& layer) { return layer.kind == "glyph" || layer.kind == "text"; };
    if (std::ranges::all_of(picture.layers, isLettering)) {
        // Only the alpha matters in this mode: 128 of 255 leaves about half of each pixel's
        // opacity.
        wash(image, QPainter::CompositionMode_DestinationIn, {0, 0, 0, 128});
    } else {
        // This mode keeps the picture's own alpha, so the tint, about a quarter strong, does not
        // spill onto transparent pixels.
        wash(image, QPainter::CompositionMode_SourceAtop, {0, 12, 24, 64});
    }
}

QImage clearImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels.
    image.fill(Qt::transparent);
    return image;
}

void requireContrast(const QImage& ground, const QImage& lettering, const Layer& layer) {
    const std::optional<double> contrast = contrastOfLettering(ground, lettering);
    // No value means that there was too little lettering to judge, and that passes.
    if (contrast && *contrast < kLeastContrast) {
        throw Mistake(QString(R"("%1" has a contrast of %2:1 with what it lies on; it needs %3:1)")
                          .arg(layer.subject)
                          .arg(*contrast, 0, 'f', 2)
                          .arg(kLeastContrast));
    }
}

void lay(QImage& image, QImage sheet, const Layer& layer, int ratio) {
    const auto pixels = [&](const QString& key) { return qRound(layer.number(key, 0) * ratio); };
    QPainter painter(&image);
    painter.setOpacity(layer.number("opacity", 100) / 100);
    painter.setCompositionMode(modeOf(layer));
    if (pixels("blur") > 0) sheet = blurred(sheet, pixels("blur"));
    if (pixels("shadow") > 0) {
        // At a ratio of 2, a shadow of 4 units is 8 pixels, softened by 4 and moved down by 4. A
        // single pixel halves to 0, which would not blur at all, hence the least radius of 1.
        QImage shadow = blurred(sheet, std::max(1, pixels("shadow") / 2));
        wash(shadow, QPainter::CompositionMode_SourceIn, {0, 0, 0, 100});
        painter.drawImage(0, pixels("shadow") / 2, shadow);
    }
    // Has to stand between the two drawings: the shadow already belongs to the ground, but the
    // text must not be on it yet.
    if (layer.kind == "text") requireContrast(image, sheet, layer);
    painter.drawImage(0, 0, sheet);
}

}  // namespace

QImage compose(const Table& table, const Picture& picture, QSizeF size, State state, int ratio) try {
    QImage image = clearImage((size * ratio).toSize().expandedTo({1, 1}));
    for (const Layer& layer : picture.layers) {
        if (!showsIn(layer, state)) continue;
        QImage sheet = clearImage(image.size());
        {
            // The inner scope ends the canvas's painter before the sheet is moved and read.
            Canvas canvas(sheet, size, table, layer, state);
            kindOf(layer).paint(canvas);
        }
        lay(image, std::move(sheet), layer, ratio);
    }
    if (state != State::Rest && std::ranges::none_of(picture.layers, tellsStatesApart)) dim(image, picture);
    return image;
} catch (const Mistake& mistake) {
    throw mistake.at(picture.place);
}

}  // namespace tollundra::artwork
