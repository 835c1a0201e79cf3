// The screens of private messages and notifications.
#pragma once

namespace tollundra {
class Scenwright;
}

namespace tollundra::messages {

void registerScreens(Scenwright& scenwright);

}  // namespace tollundra::messages
