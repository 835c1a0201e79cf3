// The table of screens: every feature's, by the names under which they open one another.
#pragma once

namespace tollundra {

class Scenwright;

void registerScreens(Scenwright& scenwright);

}  // namespace tollundra
