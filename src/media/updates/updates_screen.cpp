#include "media/updates/updates_screen.h"

#include "framework/screen_names.h"
#include "platform/display/image.h"

namespace tollundra::media {
namespace {

constexpr std::array kPlatforms{"PC", "PE", "Console"};
constexpr double kTabWidth = 64;
constexpr double kTabHeight = 23;
constexpr RowOptions kTabRow{.height = 38, .rowColor = kTransparent, .lineColor = kTransparent, .isCategory = true};

// Only the notification list opens this screen as a deeper level, with these keys.
FrameOptions frameOptions() {
    using enum Key;
    return {.title = "Minecraft updates history",
            .levelKeys = {IsSearchActive, ListPos, Page, PageLabel, Platform, Pop, SearchString, Start},
            .collapses = true,
            .keepsLayerOrder = true};
}

PushCardOptions cardOptions() {
    return {.feed = kUpdatesFeed,
            .height = 90,
            .textTop = 6,
            .invitation = "Stay up to date on the very latest Minecraft updates and snapshots!",
            .countSuffix = " users subscribed to Updates"};
}

StoryStyle storyStyle() {
    return {.laterHeading = "Version history",
            .headingHeight = 36,
            .headingGap = 2,
            .frameHeight = 64,
            .titleGap = 3,
            .textColor = gray(75),
            .pageTitle = "Blogpost",
            .withoutLink = "No post"};
}

}  // namespace

UpdatesScreen::UpdatesScreen()
    : FramedScreen(screens::kUpdates, frameOptions()),
      table_(addTable({.top = kBelowSubMenu, .hideScrollBar = true})),
      card_(table_.insertRow<PushCard>(cardOptions())),
      tabs_(table_.insertRow(kTabRow, {*this, [this](RowView& view) { drawTabs(view); }})) {
    addSubMenu({.list = &table_});
    startList();
}

void UpdatesScreen::entered() {
    list_->load();
    card_.check();
}

void UpdatesScreen::drawTabs(RowView& view) {
    double left = (screenWidth() - kPlatforms.size() * kTabWidth) / 2;
    for (const QString platform : kPlatforms) {
        const At place = At::centerLeft(left, kTabRow.height / 2);
        if (platform == platform_) {
            view.add<Image>(place, "updates-" + platform + "-pressed.png", kTabWidth, kTabHeight);
        } else {
            const auto onRelease = [this, platform] { switchTo(platform); };
            view.add<Button>(place, "updates-" + platform, kTabWidth, kTabHeight, visit(), onRelease, kInList);
        }
        left += kTabWidth;
    }
}

void UpdatesScreen::startList() {
    const auto fetch = [this](PageRange range, PagedList<StoryPage>::OnPage onPage) {
        api::getUpdates(*this, {entry().searchString, platform_, range}, std::move(onPage));
    };
    const auto addRows = [this](const auto& story) { appendStory(table_, *story, storyStyle()); };
    list_.emplace(
        *this, table_,
        Paging{.loading = {"Fetching updates"}, .empty = {"No updates available yet"}, .restoresPosition = false},
        PagedList<StoryPage>::Source{.fetch = {*this, fetch}, .addRows = {*this, addRows}});
}

void UpdatesScreen::switchTo(const QString& platform) {
    platform_ = platform;
    creator::update({.platform = platform});

    const TableView::Batch batch(table_);
    while (table_.rowCount() > tabs_.index() + 1) table_.deleteRow(*table_.rows().back());
    startList();
    table_.scrollToY(0);
    tabs_.redraw();
    list_->load();
}

}  // namespace tollundra::media
