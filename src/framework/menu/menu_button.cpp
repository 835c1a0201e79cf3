/*
 * Places a 50 by 50 button 5 from its side of the screen and has it toggle that side's menu.
 */
#include "framework/menu/menu_button.h"

#include "framework/widgets/button.h"

namespace tollundra {

MenuButton::MenuButton(SlidingGroup& screen, MenuSide side) {
    const bool isLeft = side == MenuSide::Left;
    add<Button>(
        At::topLeft(isLeft ? 5 : screenWidth() - 55, 15), isLeft ? "categories" : "channelsbtn", 50, 50, screen,
        [&screen, side] { screen.toggle(side); }, HandOver::vertical());
}

}  // namespace tollundra
