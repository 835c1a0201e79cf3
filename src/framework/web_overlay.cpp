/*
 * Builds a group on the stage with a touch blocker at the bottom and a page above it, which holds
 * a blurred back, the web view and the toolbar. Only the page slides in and out. The back button
 * plays the exit and passes the removal of the whole group as its completion callback.
 */
#include "framework/web_overlay.h"

#include "core/display/backdrops.h"
#include "core/display/touch_blocker.h"
#include "core/transitions.h"
#include "framework/toolbar.h"
#include "framework/widgets/button.h"
#include "platform/native/web_view.h"

namespace tollundra {

void showWebOverlay(const QString& title, const QString& address, OverlayEntrance entrance) {
    auto& overlay = stage().add<Group>();
    overlay.insert(creator::makePreventTouch());
    auto& page = overlay.add<Group>();
    creator::makeBlurryBg(page);
    page.add<WebView>(screenRect().adjusted(0, Toolbar::kHeight, 0, 0)).load(address);
    auto& toolbar = page.add<Toolbar>(title);

    const std::optional<Millis> rise = entrance.riseTime();
    // Holds the place off the screen that the page comes from, so a rising page can sink again
    // with the very same tween.
    const Tween enter = rise ? Tween{.time = *rise, .ease = Ease::InOutQuad, .y = screenHeight()}
                             : Tween{.time = 200ms, .ease = Ease::InOutQuad, .x = screenWidth()};
    const Tween leave = rise ? enter : Tween{.time = 320ms, .ease = Ease::OutQuad, .x = screenWidth()};
    const auto close = [&overlay, &page, leave] {
        transitions::to(page, leave, BlockTouch::Yes, {overlay, [&overlay] { overlay.remove(); }});
    };
    if (rise) {
        toolbar.contents().add<Button>(At::topLeft(10, 26), "back2", 52, 30, page, close);
    } else {
        toolbar.contents().add<Button>(At::centerLeft(-1, Toolbar::kYCenter), "back", 50, 50, page, close);
    }
    transitions::from(page, enter, BlockTouch::Yes);
}

}  // namespace tollundra
