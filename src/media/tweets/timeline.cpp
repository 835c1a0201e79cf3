#include "media/tweets/timeline.h"

#include "core/display/spinner.h"
#include "media/tweets/tweet_row.h"

namespace tollundra::media {

Timeline::Timeline(const Mortal& visit, TableView& table, const SceneProperties& entry)
    : Pager(visit, table, entry, {.laterPop = std::nullopt, .loading = {"Fetching tweets"}, .restoresPosition = false}),
      pullDown_(
          table.insertRowAt(0, clearRow(kPullDownHeight), {*this, [this](RowView& view) { drawPullDown(view); }})) {}

void Timeline::checkForNewer() {
    if (!std::exchange(isChecking_, true)) ask(TweetSort::Newer, [this](const TweetPage& page) { takeNewer(page); });
}

// Tweets are paged by id, as an offset would shift with every new one.
void Timeline::request(PageRange /*range*/) {
    ask(TweetSort::Older, [this](const TweetPage& page) { takeOlder(page); });
}

void Timeline::ask(TweetSort sort, OnReply<TweetPage> done) {
    const auto noteNewestId = [this, done = std::move(done)](const TweetPage& page) {
        // What is no number reads as 0, and so is never the greatest.
        for (const auto& tweet : page.records) {
            if (tweet->id.toULongLong() > lastTweetID_.toULongLong()) lastTweetID_ = tweet->id;
        }
        done(page);
    };
    api::getMojangTweets(*this, {sort, start_, lastTweetID_, range().pop}, noteNewestId);
}

void Timeline::takeOlder(const TweetPage& page) {
    const TableView::Batch batch(table());
    beginPage();
    if (table().rowCount() == 1) {
        showsPullDown_ = true;
        pullDown_.redraw();
    }
    for (const auto& tweet : page.records) {
        table().insertRow<TweetRow>(*tweet);
        start_ = tweet->id;
    }
    endPage(page.loadMore, page.records.empty());
}

void Timeline::takeNewer(const TweetPage& page) {
    isChecking_ = false;
    if (page.records.empty()) return;
    double addedHeight = 0;
    for (const auto& tweet : page.records) {
        addedHeight += table().insertRowAt<TweetRow>(pullDown_.index() + 1, *tweet).height();
    }
    for (TweetRow* row : table().rowsOf<TweetRow>()) row->slideDown(addedHeight);
}

void Timeline::drawPullDown(RowView& view) const {
    if (!showsPullDown_) return;
    const auto& spinner = creator::makeSprite(view, screenWidth() / 2, 26);
    view.add<Text>(At::topCenter(spinner.centerX(), spinner.bottom() + 4), "Auto fetching new tweets", Font::light(12));
}

}  // namespace tollundra::media
