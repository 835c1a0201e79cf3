// The screens of news, videos and the community's extras.
#pragma once

namespace tollundra {
class Scenwright;
}

namespace tollundra::media {

void registerScreens(Scenwright& scenwright);

}  // namespace tollundra::media
