// The picture under all screens.
#pragma once

namespace tollundra {

// Puts the user's stored choice on the stage, and into globals().
void showBackground();

}  // namespace tollundra
