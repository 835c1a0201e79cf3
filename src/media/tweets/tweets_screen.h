// The timeline of tweets: older ones follow as the user scrolls, and newer ones slide in at the top by themselves.
#pragma once

#include <set>

#include "framework/screen/framed_screen.h"
#include "media/tweets/api.h"

namespace tollundra::media {

class TweetsScreen : public FramedScreen {
public:
    TweetsScreen();

private:
    void entered() override { fetch(TweetSort::Older); }

    void addHeader();
    void drawPullDown(RowView& view) const;
    void fetch(TweetSort sort);
    void fetchOlderIfNear();
    void takeOlder(const TweetPage& page);
    void takeNewer(const TweetPage& page);
    void noteIds(const TweetPage& page);

    bool showsPullDown_ = false;  // Before its row, which is drawn as soon as it is made.
    TableView& table_;
    TableRow& pullDown_;
    Ref<TableRow> endRow_;

    QString start_;
    QString lastTweetID_;
    bool loadMore_ = false;
    std::set<TweetSort> inFlight_;  // A request that fails stays here, which ends the asking in its direction.
};

}  // namespace tollundra::media
