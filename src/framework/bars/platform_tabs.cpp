/*
 * Builds a strip of platform tabs along the bottom of the screen, with the section's icon and name
 * fixed to its right. A tab's place follows from its index in the list that appInfo gives. A tap
 * on a tab other than the current one goes to switchTo, which sends the platform and the strip's
 * scroll position through reloadList; the constructor reads both from the navigation state.
 */
#include "framework/bars/platform_tabs.h"

#include "core/app_info.h"
#include "core/globals.h"
#include "core/section_files.h"
#include "core/text/cuts.h"
#include "core/text/platform_label.h"
#include "framework/bars/reload_list.h"
#include "framework/downloaded_icon.h"
#include "framework/widgets/scroll_view.h"
#include "framework/widgets/tappable.h"
#include "platform/display/text.h"

namespace tollundra {
namespace {

constexpr double kSectionWidth = 63;
constexpr double kFirstTabX = 30;
constexpr double kTabSpacing = 48;
constexpr HandOver kSideways = HandOver::horizontal(1);

// With the limits 10 and 8, a name of 10 characters stays whole and one of 11 is cut to 8 with the
// two dots as its ending.
QString shortened(const QString& name, int longest, int kept) {
    return characterCount(name) > longest ? cutToCharacters(name, kept, "..") : name;
}

}  // namespace

PlatformTabs::PlatformTabs(PlatformTabsOptions options) : options_(std::move(options)) {
    const SceneProperties state = creator::getSceneProperties();
    const double top = screenHeight() - kHeight;
    auto& bar = add<Rect>(0, top, screenWidth(), kHeight, options_.color.value_or(globals().UIDefaultColor));
    add<Rect>(0, top - 1, screenWidth(), 1, kBlack);
    row_ = add<ScrollView>(ScrollViewOptions{.top = top + 1,
                                             .width = screenWidth() - kSectionWidth,
                                             .height = kHeight,
                                             .bgColor = kTransparent,
                                             .clipped = true,
                                             .verticalScrollDisabled = true,
                                             .alwaysScrollable = true,
                                             .hideScrollBar = true});
    // The strip leaves out the section label's part of the bar. A sideways drag that starts on the
    // bar itself is handed over to the strip, so it scrolls from there too.
    bar.onTouch(*this, [this, &bar](const Touch& touch) {
        if (touch.began()) bar.takeTouchFocus();
        if (bar.hasTouchFocus() && kSideways.isDue(touch)) row_->takeFocus(touch);
        return true;
    });

    int index = 0;
    for (const QString& platform : appInfo().platformsOf(state.category)) {
        addTab(state.category, platform, index++, platform == state.platform);
    }
    addSectionLabel(state.category);
    // Puts the strip back where it was scrolled to when switchTo stored its contentX.
    row_->content().setX(state.menuPos);
}

void PlatformTabs::addTab(const QString& category, const QString& platform, int index, bool isCurrent) {
    auto& tab = row_->content().add<Group>();
    // Tab 0 stands at x 30, tab 2 at 30 + 2 * 48 = 126.
    tab.moveTo(kFirstTabX + index * kTabSpacing, 6);
    auto& icon = tab.add<DownloadedIcon>(At::topCenter(0, 0), platformIconFile(category, platform), 26);
    icon.setGrayscale(!isCurrent);
    const QString label = shortened(platformLabel(platform), 10, 8);
    tab.add<Text>(At::topCenter(0, icon.bottom() + 2), label, Font::light(10), isCurrent ? kWhite : white(120))
        .shrinkToFit(kTabSpacing - 2);
    // The current tab gets no tap area, so a tap on it does not reload the same list.
    if (isCurrent) return;

    // The tab's size is read before the area joins it, so it is that of the icon and the label.
    auto& area = tab.add<Rect>(At::topCenter(0, 0), tab.width() + 10, tab.height(), kTransparent);
    // The platform is captured by value, because the tap comes after the constructor's loop has
    // ended.
    makeTappable(area, {.handOver = kSideways, .onRelease = {*this, [this, platform] { switchTo(platform); }}});
}

void PlatformTabs::addSectionLabel(const QString& category) {
    const double middle = row_->frame().center().y();
    add<Rect>(At::centerLeft(screenWidth() - kSectionWidth, middle), 1, kHeight + 1, black(127));
    auto& icon = add<DownloadedIcon>(At::centerLeft(screenWidth() - 47, middle - 8), sectionIconFile(category), 30);
    add<Text>(At::topCenter(icon.centerX(), icon.bottom() + 1), shortened(category, 12, 11), Font::light(10))
        .shrinkToFit(kSectionWidth - 4);
}

void PlatformTabs::switchTo(const QString& platform) const {
    // Versions and world types are looked up per platform, so the old choices may not exist on the
    // new one and are reset along with the search.
    reloadList({.extraSortOptions = options_.extraSortOptions,
                .isSearchActive = false,
                .menuPos = row_->contentX(),
                .platform = platform,
                .searchString = "",
                .version = "All",
                .worldType = ""});
}

}  // namespace tollundra
