/*
 * Builds the side menu behind a screen and carries out the change to another one. The constructor
 * only notes which screen it belongs to and registers with the sliding group; the first uncovering
 * calls `build`, which makes the ground, the list and its rows. A tapped entry comes back through
 * `leave` to `leaveFor`, which slides the screen shut and then changes the scene. The scroll
 * position goes through the globals, so the menu of the next screen opens where this one was left.
 */
#include "framework/menu/side_menu.h"

#include "core/app_events.h"
#include "core/globals.h"
#include "core/navigation.h"
#include "framework/menu/account_row.h"
#include "framework/menu/entries.h"
#include "framework/menu/entry_rows.h"
#include "framework/one_time_hint.h"
#include "framework/scenwright.h"
#include "framework/widgets/follow_scrolling.h"
#include "framework/widgets/table_view.h"
#include "platform/display/image.h"
#include "platform/native/status_bar.h"

namespace tollundra {
namespace {

void addGround(Group& parent) {
    parent.add<Image>(At::topLeft(0, 0), "bg-sidemenu.png", screenWidth(), screenHeight());
}

// Repeats the top of the search strip, so that no entry scrolls through the status bar's lettering.
void addStatusBarCover(Group& parent) {
    const QRectF area(0, 0, screenWidth(), kStatusBarHeight);
    auto& cover = parent.add<Group>();
    // The ground is as large as the screen; clipping keeps just its top, which lines up with the
    // same picture behind the list.
    cover.clipTo(area);
    addGround(cover);
    cover.add<Rect>(area, menu::kBandColor);
}

}  // namespace

SideMenu::SideMenu(SlidingGroup& screen) : screen_(screen) {
    const SceneProperties state = creator::getSceneProperties();
    category_ = state.category;
    inMessages_ = state.section == "pm";

    screen.setMenu(MenuSide::Left, *this, {*this, [this] { build(); }});
    screen.addEdgeStrip();
    // `leaveFor` sends this event itself, before the scene changes, so the two listeners are gone
    // by then.
    creator::listenOnce(*this, kClearLocalTimersAndListeners, [] {
        creator::removeRuntimeListener(kGotGamecenterInfo);
        creator::removeRuntimeListener(kUpdatePmBadgeCount);
    });
}

void SideMenu::build() {
    // The group calls this at each uncovering; an existing list means that the work is done.
    if (list_) return;
    addGround(*this);
    list_ = add<TableView>(TableViewOptions{.bgColor = kTransparent,
                                            .clipped = true,
                                            .categoryYPos = kStatusBarHeight,
                                            .noLines = true,
                                            .hideScrollBar = true});
    // Added after the list so that it lies over the scrolling entries.
    addStatusBarCover(*this);

    const TableView::Batch batch(*list_);
    const menu::Leave leave{*this, [this](const menu::Destination& destination) { leaveFor(destination); }};
    auto& account = list_->insertRow<menu::AccountRow>(summary_, inMessages_, leave);
    followScrolling(*list_, account, [&account] { account.stretch(); });
    menu::addEntries(*list_, category_, leave);
    // The account info may arrive after the rows were made, and only then is it known whether the
    // user is a moderator. If the entries are already there, the call does nothing. `leave` is
    // captured by value because it is local to `build`.
    creator::listenOnce(*this, kGotGamecenterInfo,
                        [this, leave] { menu::addModeratorEntries(*list_, category_, leave); });
    // Comes after the rows, since an empty list has nothing to scroll to.
    list_->scrollToY(globals().menuListPos);

    offerHint(*this, {.name = "tutorialSearchUser",
                      .image = "tutorialSearchUser.png",
                      .area = {menuWidth() / 2 - 110, 61, 220, 218},
                      .fadeOut = 320ms,
                      .whileFading = BlockTouch::No});
}

void SideMenu::leaveFor(const menu::Destination& destination) {
    // The destination is copied because the closure runs after the slide, when the reference may
    // no longer hold.
    const auto change = [this, destination] {
        // The order counts: the old screen's timers and listeners go first, the navigation state
        // is written before the new scene starts, and the position is read while the list still
        // exists.
        creator::dispatchEvent(kClearLocalTimersAndListeners);
        destination.prepare();
        globals().menuListPos = list_->getContentPosition();
        scenwright::changeScene(destination.screen);
    };
    // While a slide is running, `close` drops the request together with `change`, so a second tap
    // can't start a second scene change.
    screen_.close({*this, change});
}

}  // namespace tollundra
