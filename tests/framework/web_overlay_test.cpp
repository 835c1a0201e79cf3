/*
 * Opens web overlays with three entrances and measures, to the frame, when the page arrives and
 * when it is gone after a tap on the back button.
 */
#include "framework/web_overlay.h"

#include "platform/native/web_view.h"
#include "support/core_fixture.h"
#include "support/find_shown.h"

namespace tollundra {
namespace {

using WebOverlayTest = CoreTest;

const WebView* shownPage() {
    return findShown<WebView>(stage(), [](const WebView&) { return true; });
}

// Where the page stands, as long as there is one.
std::optional<QPointF> pagePlace() {
    // Takes the first web page shown, so each round must have lost its page before the next
    // begins.
    const WebView* page = shownPage();
    return page ? std::optional(page->screenBounds().topLeft()) : std::nullopt;
}

TEST_F(WebOverlayTest, ComesAndGoesInTheTimesOfItsEntrance) {
    const struct {
        OverlayEntrance entrance;
        Millis in;
        Millis out;
        QPointF backButton;
    } cases[] = {{OverlayEntrance::fromRight(), 200ms, 320ms, {24, 42}},
                 {OverlayEntrance::fromBottom(200ms), 200ms, 200ms, {36, 41}},
                 {OverlayEntrance::fromBottom(320ms), 320ms, 320ms, {36, 41}}};
    const QPointF inPlace(0, 64);
    for (const auto& [entrance, in, out, backButton] : cases) {
        SCOPED_TRACE(in.count());
        showWebOverlay("Page", "https://site.test/", entrance);
        ticker.advance(in - kFrameTime);
        // Also true if there were no page yet; the check one frame later requires it to be there.
        EXPECT_NE(pagePlace(), inPlace);
        ticker.advance(kFrameTime);
        EXPECT_EQ(pagePlace(), inPlace);

        tap(backButton);
        ticker.advance(out - 2 * kFrameTime);
        // Still present two frames before the end, so the page is not dropped as soon as the
        // button is tapped.
        EXPECT_TRUE(pagePlace());
        ticker.advance(2 * kFrameTime);
        EXPECT_FALSE(pagePlace());
    }
}

}  // namespace
}  // namespace tollundra
