// The screens of the upload lists and posting.
#pragma once

namespace tollundra {
class Scenwright;
}

namespace tollundra::uploads {

void registerScreens(Scenwright& scenwright);

}  // namespace tollundra::uploads
