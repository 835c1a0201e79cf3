// The part of a screen that slides aside to uncover a menu lying behind it.
//
//     auto& sliding = add<SlidingGroup>();      // then its layers
//     add<SideMenu>(sliding).toBack();
//     toolbarLayer.add<MenuButton>(sliding);
#pragma once

#include <array>

#include "platform/display/group.h"
#include "platform/time/tween.h"

namespace tollundra {

enum class MenuSide { Left, Right };

// How much of the screen stays in view beside an open menu.
inline constexpr double kOpenScreenEdge = 60;
inline double menuWidth() { return screenWidth() - kOpenScreenEdge; }

// Every motion overshoots a little, comes back, and blocks touches meanwhile.
class SlidingGroup : public Group {
public:
    // The menu is hidden for as long as the group covers it. `onUncover` runs each time, just before it shows.
    void setMenu(MenuSide side, DisplayObject& menu, Callback<void()> onUncover = {});
    // Adds, on top of the children so far, the strip at the left edge by which the group is dragged.
    void addEdgeStrip();

    bool isClosed() const { return x() == 0; }
    // Opens the menu of that side, or closes whichever is open.
    void toggle(MenuSide side);
    void close(Callback<void()> then = {});

    Listeners<void()> onClosed;

private:
    struct Menu {
        Ref<DisplayObject> object;
        Callback<void()> onUncover;
    };

    struct Drag {
        double fingerLast = 0;
        double groupStart = 0;
        bool hasMoved = false;
    };

    Menu& menuOn(MenuSide side) { return menus_.at(static_cast<size_t>(side)); }
    void uncover(MenuSide side);
    void coverScreen();
    void slideTo(double rest, double overshoot, Ease ease, Millis time, Callback<void()> then = {});
    void comeToRest();

    void touchStrip(const Touch& touch);
    void dragTo(double fingerX);
    void endDrag(const Drag& drag, double distance);

    std::array<Menu, 2> menus_;
    Ref<DisplayObject> slideToReveal_;
    Ref<DisplayObject> cover_;
    std::optional<Drag> drag_;
    bool isSliding_ = false;
};

}  // namespace tollundra
