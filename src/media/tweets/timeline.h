// The list of tweets: older ones follow as the user scrolls, and newer ones slide in at the top.
#pragma once

#include "framework/lists/pager.h"
#include "media/tweets/api.h"

namespace tollundra::media {

class Timeline final : public Pager {
public:
    // Of the row that lies above the list's top, and shows only while the user pulls the list down.
    static constexpr double kPullDownHeight = 70;

    Timeline(const Mortal& visit, TableView& table, const SceneProperties& entry);

    void load() { fetch(); }
    // Does nothing while a check is out, and so never again once one has failed.
    void checkForNewer();

private:
    void request(PageRange range) override;
    void ask(TweetSort sort, OnReply<TweetPage> done);
    void takeOlder(const TweetPage& page);
    void takeNewer(const TweetPage& page);
    void drawPullDown(RowView& view) const;

    bool showsPullDown_ = false;  // Before its row, which is drawn as soon as it is made.
    TableRow& pullDown_;
    QString start_;
    QString lastTweetID_;
    bool isChecking_ = false;
};

}  // namespace tollundra::media
