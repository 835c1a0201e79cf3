// The newest tweet at the top of the news. It stretches to fill the gap when the list is pulled down.
#pragma once

#include "framework/widgets/table_view.h"
#include "media/tweets/tweet_parts.h"

namespace tollundra::media {

class TeaserRow : public TableRow {
public:
    // Asks for the tweet at once.
    TeaserRow(ScrollView& list, Callback<void()> onOpen);

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

    void take(const TweetPage& page);
    void showTweet();
    void drawTweet();
    void drawPhoto(Group& layer);
    void stretch();

    Callback<void()> onOpen_;
    bool hasFetched_ = false;
    bool isFirstAnim_ = true;
    std::optional<Tweet> tweet_;
    std::optional<PictureSource> avatar_;
    std::optional<PictureSource> photo_;
    QImage blurredPhoto_;

    Ref<Group> contents_;
    Ref<Group> tweetLayer_;
};

}  // namespace tollundra::media
