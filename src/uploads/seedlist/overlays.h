// What comes to lie over an upload list, or behind it, only now and then.
#pragma once

#include "framework/screen/framed_screen.h"

namespace tollundra::uploads {

// When the section's own background is still being downloaded, fades it in on arrival.
void awaitSectionBackground(FramedScreen& screen);

// Each shows until the user has touched it once.
void offerSearchHint(FramedScreen& screen);
void offerUnfavoriteHint(FramedScreen& screen);

}  // namespace tollundra::uploads
