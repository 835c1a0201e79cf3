// One tweet of the timeline. A tap opens its page.
#pragma once

#include "framework/widgets/table_row.h"
#include "media/tweets/tweet_parts.h"

namespace tollundra::media {

class TweetRow : public TableRow {
public:
    explicit TweetRow(const Tweet& tweet);

    // Moves into its place from `distance` higher up, if it is drawn.
    void slideDown(double distance);

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;
    void drawPhoto(Group& content, double top);

    Tweet tweet_;
    PictureSource avatar_;
    std::optional<PictureSource> photo_;
    bool isFirstAnim_ = true;
    bool isFirstAnimImage_ = true;  // Until the photo has been shown.
    Ref<Group> card_;
    Ref<Group> content_;
};

}  // namespace tollundra::media
