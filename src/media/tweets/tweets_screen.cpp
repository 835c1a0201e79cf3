#include "media/tweets/tweets_screen.h"

#include "core/display/spinner.h"
#include "framework/lists/notice_rows.h"
#include "framework/screen_names.h"
#include "media/tweets/tweet_row.h"
#include "platform/time/timers.h"

namespace tollundra::media {
namespace {

constexpr double kPullDownHeight = 70;
constexpr double kPagingReach = 400;
constexpr Millis kCheckInterval = 6000ms;

}  // namespace

TweetsScreen::TweetsScreen()
    : FramedScreen(screens::kTweets, {.levelKeys = {Key::Page, Key::Pop, Key::Start}, .collapses = true}),
      table_(addTable({.topPadding = -kPullDownHeight, .disableSwipeEvents = true})),
      pullDown_(table_.insertRow(clearRow(kPullDownHeight), {*this, [this](RowView& view) { drawPullDown(view); }})),
      endRow_(table_.insertRow<LoadingRow>(Notice{"Fetching tweets"})) {
    addHeader();
    table_.onScroll(*this, [this](const ScrollEvent&) { fetchOlderIfNear(); });
    every(visit(), kCheckInterval, [this] { fetch(TweetSort::Newer); });
}

void TweetsScreen::addHeader() {
    auto& header = toolbar().contents().add<Group>();
    const auto& icon = addTwitterIcon(header, At::topCenter(0, 0));
    header.add<Text>(At::topCenter(0, icon.bottom() + 2), "The latest from Mojang & Partners", Font::light(12));
    header.place(At::center(screenWidth() / 2, Toolbar::kYCenter));
}

void TweetsScreen::drawPullDown(RowView& view) const {
    if (!showsPullDown_) return;
    const auto& spinner = creator::makeSprite(view, screenWidth() / 2, 26);
    view.add<Text>(At::topCenter(spinner.centerX(), spinner.bottom() + 4), "Auto fetching new tweets", Font::light(12));
}

void TweetsScreen::fetch(TweetSort sort) {
    if (!inFlight_.insert(sort).second) return;
    api::getMojangTweets(*this, {sort, start_, lastTweetID_, entry().pop}, [this, sort](const TweetPage& page) {
        inFlight_.erase(sort);
        noteIds(page);
        if (sort == TweetSort::Older) {
            takeOlder(page);
        } else {
            takeNewer(page);
        }
    });
}

void TweetsScreen::fetchOlderIfNear() {
    const double rowsEnd = table_.getContentPosition() + table_.virtualContentHeight();
    if (loadMore_ && rowsEnd < screenHeight() + kPagingReach) fetch(TweetSort::Older);
}

void TweetsScreen::takeOlder(const TweetPage& page) {
    const TableView::Batch batch(table_);
    loadMore_ = page.loadMore;
    if (endRow_) table_.deleteRow(*endRow_);
    if (table_.rowCount() == 1) {
        showsPullDown_ = true;
        pullDown_.redraw();
    }

    if (!page.tweets.empty()) start_ = page.tweets.back().id;
    for (const Tweet& tweet : page.tweets) table_.insertRow<TweetRow>(tweet);
    if (loadMore_) endRow_ = table_.insertRow<LoadingRow>();
}

void TweetsScreen::takeNewer(const TweetPage& page) {
    if (page.tweets.empty()) return;
    double addedHeight = 0;
    for (const Tweet& tweet : page.tweets) {
        addedHeight += table_.insertRowAt<TweetRow>(pullDown_.index() + 1, tweet).height();
    }
    for (TweetRow* row : table_.rowsOf<TweetRow>()) row->slideDown(addedHeight);
}

// What is no number reads as 0, and so is never the greatest.
void TweetsScreen::noteIds(const TweetPage& page) {
    for (const Tweet& tweet : page.tweets) {
        if (tweet.id.toULongLong() > lastTweetID_.toULongLong()) lastTweetID_ = tweet.id;
    }
}

}  // namespace tollundra::media
