// The screens of the upload page and moderation.
#pragma once

namespace tollundra {
class Scenwright;
}

namespace tollundra::uploadpage {

void registerScreens(Scenwright& scenwright);

}  // namespace tollundra::uploadpage
