// One upload in the list: thumbnail, title, banner, description, uploader and counters.
#pragma once

#include "framework/lists/row_highlight.h"
#include "framework/pictures/picture_source.h"
#include "uploads/lists/upload_list.h"
#include "uploads/rows/upload_banner.h"

namespace tollundra::uploads {

struct UploadRowOptions {
    std::optional<BannerKind> banner;
    bool showsNotice = false;  // The moderator's notice stands in place of description and counters.
    Callback<void()> onOpen;
};

class UploadRow : public TableRow {
public:
    UploadRow(UploadPtr upload, UploadRowOptions options);

protected:
    const UploadPtr& upload() const { return upload_; }

    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

private:
    void drawTitle(Group& view) const;
    void drawDetails(Group& view) const;
    void drawNotice(Group& view) const;
    void drawUploader(Group& view, double y) const;

    UploadPtr upload_;
    UploadRowOptions options_;
    PictureSource thumbnail_;
    RowHighlight highlight_{{.background = white(217), .text = kWhite}};
};

}  // namespace tollundra::uploads
