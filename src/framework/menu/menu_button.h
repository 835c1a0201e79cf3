// The toolbar button that opens and closes a menu.
#pragma once

#include "framework/menu/sliding_group.h"

namespace tollundra {

// Places itself at its end of the toolbar. The left one opens the side menu, the right one the channel menu.
class MenuButton : public Group {
public:
    explicit MenuButton(SlidingGroup& screen, MenuSide side = MenuSide::Left);
};

}  // namespace tollundra
