// Keeps lettering legible on whatever the picture puts under it.
#pragma once

#include <QImage>
#include <optional>

namespace tollundra::artwork {

/// The least contrast that a caption needs with its ground.
inline constexpr double kLeastContrast = 4.5;

/// The contrast that nine tenths of `lettering` reach when it is laid on `ground`. Only the solid middle of the strokes
/// counts, and only where the ground is opaque: what shows through a see-through ground is the screen's, which this
/// cannot know. None when too little is left to judge.
std::optional<double> contrastOfLettering(const QImage& ground, const QImage& lettering);

}  // namespace tollundra::artwork
