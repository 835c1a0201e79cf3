// The frame that nearly every screen repeats: background, side menu, toolbar with a back or menu button, and a list.
//
//     CommandsScreen::CommandsScreen() : FramedScreen(screens::kCommands, {.title = "Commands", .collapses = true}) {
//         TableView& list = addTable({.top = kBelowSubMenu});
//         addSubMenu({.list = &list});
//     }
#pragma once

#include "framework/bars/sub_menu.h"
#include "framework/menu/sliding_group.h"
#include "framework/screen/screen.h"
#include "framework/toolbar.h"
#include "framework/widgets/button.h"
#include "framework/widgets/table_view.h"

namespace tollundra {

inline constexpr double kBelowToolbar = Toolbar::kHeight;
inline constexpr double kBelowSubMenu = Toolbar::kHeight + SubMenu::kHeight;

enum class FrameButton {
    BackOrMenu,  // Back when the level has a `prevScene`.
    Menu,
    None,
};

struct FrameOptions {
    QString title;
    ToolbarOptions toolbar;
    FrameButton button = FrameButton::BackOrMenu;
    std::vector<Key> levelKeys;  // What the back button pops besides `prevScene`.
    bool keepsPage = false;      // A list that caches its page: the back button pops that too.
    bool collapses = false;      // The toolbar follows the list.
    bool hasSideMenu = true;
    bool masked = false;           // Nothing shows beyond the screen's edges as it slides.
    bool barScrollsList = true;    // A tap on the toolbar brings the list back to its top.
    bool keepsLayerOrder = false;  // The side menu's edge strip stays over the toolbar's left end.
};

class FramedScreen : public Screen {
public:
    // Back to front, all inside the sliding group. What covers the side menu too is added to the screen itself.
    SlidingGroup& slidingGroup() const { return sliding_; }
    Group& backgroundLayer() const { return background_; }
    Group& contentLayer() const { return content_; }
    Group& toolbarLayer() const { return toolbarLayer_; }
    Toolbar& toolbar() const { return toolbar_; }

protected:
    FramedScreen(QString name, FrameOptions options);

    // The screen's list: transparent, tied to the toolbar as the options say, and right under it unless `top` is given.
    TableView& addTable(TableViewOptions options = {});
    ScrollView& addScrollView(ScrollViewOptions options = {});

    SubMenu& addSubMenu(const SubMenuOptions& options);

    // Shows the house advertisements if this edition and the server want them, and tells whether it does.
    bool addBanner(double roomBelow = 0);

    // What the back button does.
    virtual void back();

private:
    void addButton();
    void tieToToolbar(ScrollView& list) const;

    FrameOptions options_;
    SlidingGroup& sliding_;
    Group& background_;
    Group& content_;
    Group& toolbarLayer_;
    Toolbar& toolbar_;
};

// The toolbar's back arrow, for screens that build a frame of their own.
Button& addBackButton(Group& parent, Owner owner, std::function<void()> onRelease);

}  // namespace tollundra
