// The front view of a player's figure, put together from its skin.
#pragma once

#include "platform/display/group.h"
#include "platform/files.h"

namespace tollundra::uploads {

// A group of the slideshow's size, centred on the screen, with the figure in its top-left corner at one unit for each
// texel. A texture of 64 x 32 has only one arm and one leg, and one of an unknown size none.
Group& previewSkin(Group& parent, const File& texture);

}  // namespace tollundra::uploads
