// What darkens the foot of a picture so that white texts can be read on it.
#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace tollundra::uploads {

// Across the screen, ending at `bottom`. One gradient of the caption's `height` would be too faint behind its first
// line when the picture is snow or sand, so a softer one begins further up.
inline void addCaptionShade(Group& parent, double bottom, double height) {
    constexpr double kLeadIn = 40;
    for (const auto& [rise, foot] : {std::pair(height + kLeadIn, black(190)), std::pair(height, kBlack)}) {
        parent.add<Rect>(0, bottom - rise, screenWidth(), rise).setGradient({kTransparent, foot});
    }
}

}  // namespace tollundra::uploads
