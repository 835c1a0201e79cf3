/*
 * Lays a text over a pill picture chosen by the text's length, and stretches the widest picture
 * for longer texts.
 */
#include "core/display/badge.h"

#include <array>

#include "platform/display/image.h"
#include "platform/display/text.h"

namespace tollundra::creator {
namespace {

constexpr std::array<double, 5> kWidthByLength{22, 30, 34, 42, 51};
constexpr double kHeight = 22;
constexpr double kUnscaledFontSize = 12;

}  // namespace

Group& makeBadge(Group& parent, const QString& text, double fontSize) {
    // An empty text counts as one character, which keeps the index pill - 1 from falling below 0.
    const size_t length = std::max<size_t>(text.size(), 1);
    const size_t pill = std::min(length, kWidthByLength.size());
    const double scale = fontSize / kUnscaledFontSize;
    // Seven characters at size 12 use pill 5 with a stretch of 0.2: 61.2 wide instead of 51, and
    // no taller.
    const double stretch = static_cast<double>(length - pill) / 10;

    auto& badge = parent.add<Group>();
    badge.add<Image>(QString("badge_%1.png").arg(pill), kWidthByLength[pill - 1], kHeight)
        .setScale(scale + stretch, scale);
    badge.add<Text>(At::center(0, 0), text, Font::light(fontSize));
    return badge;
}

}  // namespace tollundra::creator
