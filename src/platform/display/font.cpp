#include "platform/display/font.h"

#include <QFont>
#include <QStringList>
#include <algorithm>

namespace tollundra {

QFont Font::toQFont(double scale) const {
    QFont font(QStringList{"Roboto", "Noto Color Emoji"});
    font.setPixelSize(std::max(1, qRound(size * scale)));
    font.setItalic(face == Face::Italic || face == Face::LightItalic);
    if (face == Face::Bold) font.setWeight(QFont::Bold);
    if (face == Face::Light || face == Face::LightItalic) font.setWeight(QFont::Light);

    // Unhinted, a text has the same width at every pixel ratio.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace tollundra
