/*
 * Builds the frame in the constructor, back layer first, and leaves it to the subclass to add a
 * list, a sub menu or a banner afterwards. A list goes through underToolbar() for its place and
 * look, and through tieToToolbar() for its link with the bar. The back button calls the virtual
 * back(), which works out the keys to pop and hands them to goBack().
 */
#include "framework/screen/framed_screen.h"

#include "core/app_info.h"
#include "core/display/backdrops.h"
#include "framework/bars/banner.h"
#include "framework/menu/menu_button.h"
#include "framework/menu/side_menu.h"
#include "platform/device/build_settings.h"

namespace tollundra {
namespace {

constexpr double kBackButtonSide = 50;

template <class Options>
Options underToolbar(Options options) {
    // Zero stands for not given, so a list cannot ask for the screen's very top: 0 becomes
    // kBelowToolbar.
    if (options.top == 0) options.top = kBelowToolbar;
    options.bgColor = kTransparent;
    return options;
}

}  // namespace

FramedScreen::FramedScreen(QString name, FrameOptions options)
    : Screen(std::move(name)),
      options_(std::move(options)),
      sliding_(add<SlidingGroup>()),
      background_(sliding_.add<Group>()),
      content_(sliding_.add<Group>()),
      toolbarLayer_(sliding_.add<Group>()),
      toolbar_(toolbarLayer_.add<Toolbar>(options_.title, options_.toolbar)) {
    creator::makeBlurryBg(background_);
    background_.swallowTouches();
    // The menu belongs to the screen itself, behind the sliding group, so it does not move along
    // when that group slides.
    if (options_.hasSideMenu) add<SideMenu>(sliding_).toBack();
    if (options_.masked) sliding_.clipTo(screenRect());
    addButton();

    // Above the side menu's edge strip, which would take the touches meant for the left button.
    if (!options_.keepsLayerOrder) toolbarLayer_.toFront();
}

TableView& FramedScreen::addTable(TableViewOptions options) {
    auto& table = content_.add<TableView>(underToolbar(std::move(options)));
    tieToToolbar(table);
    return table;
}

ScrollView& FramedScreen::addScrollView(ScrollViewOptions options) {
    auto& view = content_.add<ScrollView>(underToolbar(std::move(options)));
    tieToToolbar(view);
    return view;
}

SubMenu& FramedScreen::addSubMenu(const SubMenuOptions& options) {
    return toolbar_.contents().add<SubMenu>(toolbar_, options);
}

bool FramedScreen::addBanner(double roomBelow) {
    if (buildSettings().isPaidApp || !appInfo().showAds) return false;
    // The banner's bottom edge lies `roomBelow` above the screen's: a height of 480 with 50 below
    // gives 430.
    toolbarLayer_.add<Banner>(At::bottomCenter(screenWidth() / 2, screenHeight() - roomBelow));
    return true;
}

void FramedScreen::back() {
    // A copy, so that PageTable does not pile up in the options if this is called again.
    std::vector<Key> keys = options_.levelKeys;
    if (options_.keepsPage && entry().cachedPage()) keys.push_back(Key::PageTable);
    goBack(keys);
}

void FramedScreen::addButton() {
    if (options_.button == FrameButton::None) return;
    // Without a `prevScene` there is nowhere to go back to, so BackOrMenu then gets the menu
    // button.
    if (options_.button == FrameButton::BackOrMenu && !entry().prevScene.isEmpty()) {
        addBackButton(toolbar_.contents(), *this, [this] { back(); });
    } else {
        toolbar_.contents().add<MenuButton>(sliding_);
    }
}

void FramedScreen::tieToToolbar(ScrollView& list) const {
    if (options_.barScrollsList) toolbar_.setList(list);
    if (options_.collapses) toolbar_.collapseWith(list);
}

Button& addBackButton(Group& parent, Owner owner, std::function<void()> onRelease) {
    return parent.add<Button>(At::centerLeft(-1, Toolbar::kYCenter), "back", kBackButtonSide, kBackButtonSide,
                              std::move(owner), std::move(onRelease), HandOver::vertical());
}

}  // namespace tollundra
