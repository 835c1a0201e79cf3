#include "media/news/news_screen.h"

#include "framework/screen_names.h"
#include "media/news/teaser_row.h"

namespace tollundra::media {
namespace {

constexpr int kTweetsPerPage = 20;

PushCardOptions cardOptions() {
    return {.feed = kNewsFeed,
            .height = 130,
            .textTop = 26,
            .invitation = "Subscribe to stay up to date on the very latest Minecraft, Mojang and Tollundra Pro news!",
            .countSuffix = " users subscribed to news"};
}

StoryStyle storyStyle() {
    return {.laterHeading = "News archive",
            .headingHeight = 42,
            .headingGap = 6,
            .frameHeight = 54,
            .titleGap = 5,
            .textColor = gray(95),
            .pageTitle = "Full article"};
}

}  // namespace

NewsScreen::NewsScreen()
    : FramedScreen(
          screens::kNews,
          {.title = "Minecraft News", .button = FrameButton::Menu, .collapses = true, .keepsLayerOrder = true}),
      table_(addTable({.top = kBelowSubMenu})),
      card_(table_.insertRow<PushCard>(cardOptions())),
      list_(*this, table_, {.loading = {"Fetching news"}, .restoresPosition = false}, source()) {
    addSubMenu({.list = &table_});
    table_.insertRowAt<TeaserRow>(0, table_, Callback<void()>(visit(), [this] { openTweets(); }));
}

void NewsScreen::entered() {
    list_.load();
    card_.check();
}

PagedList<StoryPage>::Source NewsScreen::source() {
    const auto fetch = [this](PageRange range, PagedList<StoryPage>::OnPage onPage) {
        api::getNews(*this, {entry().searchString, entry().platform, range}, std::move(onPage));
    };
    return {.fetch = {*this, fetch},
            .addRows = {*this, [this](const auto& story) { appendStory(table_, *story, storyStyle()); }}};
}

void NewsScreen::openTweets() {
    goDeeper(screens::kTweets, {.page = screens::kTweets, .pop = kTweetsPerPage, .start = 0}, Effect::MoveFromRight);
}

}  // namespace tollundra::media
