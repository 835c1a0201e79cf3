// The rows of the video list.
#pragma once

#include "core/records/video_record.h"
#include "framework/lists/row_highlight.h"
#include "framework/pictures/picture_source.h"

namespace tollundra::media {

struct VideoRowOptions {
    bool isNew = false;
    Callback<bool()> fadesIn;  // Asked whenever the row is drawn.
    Callback<void()> onOpen;
};

class VideoRow : public TableRow {
public:
    static constexpr double kHeight = 70;

    VideoRow(std::shared_ptr<const VideoRecord> video, VideoRowOptions options);

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

    void drawThumbnail(RowView& view);
    void drawTexts(RowView& view) const;

    std::shared_ptr<const VideoRecord> video_;
    VideoRowOptions options_;
    std::optional<PictureSource> thumbnail_;
    RowHighlight highlight_{{.background = gray(217), .text = kWhite}};
};

// Sticks to the top while its channel's videos scroll by.
class ChannelHeaderRow : public TableRow {
public:
    explicit ChannelHeaderRow(QString uploader);

private:
    void render(RowView& view) override;

    QString uploader_;
};

}  // namespace tollundra::media
