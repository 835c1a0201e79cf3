// Choosing a photo, moving it behind a frame of the band's shape, and sending what the frame shows.
#pragma once

#include "platform/display/group.h"

namespace tollundra::users {

// Opens the photo library, and then the framing view in `overlays`.
void chooseProfilePicture(Group& overlays, Callback<void()> onUploaded);

}  // namespace tollundra::users
