// Who uploaded it and where it stands in the content tree, with the button to follow the uploader.
#pragma once

#include "core/records/listed_user.h"
#include "framework/pictures/picture_source.h"
#include "uploadpage/rows/page_row.h"

namespace tollundra::uploadpage {

// It shows a moderator whether the record is flagged: redraw() it when that changes.
class UploaderRow final : public PageRow {
public:
    explicit UploaderRow(UploadPage& page);

    void setFollowerState(FollowState state);
    // Whether the viewer follows the uploader now but did not on arriving, or the other way round.
    bool hasFollowChanged() const;

private:
    void findChannelPicture();
    void render(RowView& view) override;
    void drawAvatar(Group& parent);
    void drawName(Group& contents);
    void toggleFollowing();

    FollowState isSubscribed_;
    std::optional<PictureSource> channelPicture_;
};

}  // namespace tollundra::uploadpage
