/*
 * Adds the passing extras of an upload list: a section background that arrives late, and two
 * hints. SeedListScreen asks for the background while it is being built, for the search hint only
 * when it has no banner, and for the other hint after rows of favourites have been added.
 */
#include "uploads/seedlist/overlays.h"

#include "core/app_events.h"
#include "core/app_info.h"
#include "core/display/backdrops.h"
#include "core/globals.h"
#include "core/section_files.h"
#include "framework/one_time_hint.h"
#include "uploads/rows/thumbnail.h"
#include "uploads/sections.h"

namespace tollundra::uploads {

void awaitSectionBackground(FramedScreen& screen) {
    const Section* section = appInfo().section(screen.entry().category);
    if (!section || !section->custombg) return;
    const File file = sectionBackgroundFile(section->name);
    // With the file already there, no arrival is left to wait for.
    if (file.exists()) return;

    creator::listenOnce(screen.visit(), gotImage(file), [&layer = screen.backgroundLayer(), file] {
        // The old background is picked out before the new one joins the layer, which must
        // therefore hold at least one child by then. It is removed only when the fade is over, so
        // the layer is not bare in between.
        DisplayObject& old = *layer.children().front();
        transitions::from(creator::makeBlurryBg(layer, file), {.time = 500ms, .ease = Ease::InOutQuad, .alpha = 0},
                          {old, [&old] { old.remove(); }});
    });
}

void offerSearchHint(FramedScreen& screen) {
    const SceneProperties& list = screen.entry();
    // Holds the hint back while the session number is 1 or less; from 2 on it may be offered.
    const bool isFirstScreen = globals().session <= 1;
    if (isFirstScreen || list.category != category::kSeeds || list.section != section::kAll) return;

    const double width = screenWidth() - 10;
    offerHint(screen, {.name = "searchSeeds",
                       .image = "tutorialSearch.png",
                       .area = {0, kBelowSubMenu, width, std::floor(107.5 * globals().scaleFrom320)},
                       .fadeIn = 400ms,
                       .waitsForTouchEnd = true});
}

void offerUnfavoriteHint(FramedScreen& screen) {
    offerHint(screen, {.name = "slideToUnfav",
                       .image = "tutorialUnfavoriteUploads.png",
                       .area = {-10, kBelowToolbar + Thumbnail::kHeight / 2, 332, 109},
                       .fadeIn = 700ms,
                       .fadeOutEase = Ease::OutCubic});
}

}  // namespace tollundra::uploads
