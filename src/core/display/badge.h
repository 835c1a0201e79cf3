// A count on a red pill.
#pragma once

#include "platform/display/group.h"

namespace tollundra::creator {

// The group's origin is the badge's centre.
Group& makeBadge(Group& parent, const QString& text, double fontSize);

}  // namespace tollundra::creator
