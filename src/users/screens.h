// The screens of profiles, user lists and the user's settings.
#pragma once

namespace tollundra {
class Scenwright;
}

namespace tollundra::users {

void registerScreens(Scenwright& scenwright);

}  // namespace tollundra::users
