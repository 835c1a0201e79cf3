// Who has posted an upload of the stream, where and when. It sticks to the top while its upload scrolls by.
#pragma once

#include "uploads/lists/upload_list.h"
#include "uploads/rows/upload_banner.h"

namespace tollundra::uploads {

class StreamHeaderRow : public TableRow {
public:
    StreamHeaderRow(UploadPtr upload, bool isNew, Callback<void()> onOpenProfile);

    // Fades the "new" banner out, for good.
    void markSeen();

private:
    void render(RowView& view) override;

    std::optional<BannerKind> banner() const;
    void drawBanner(Group& view);
    void drawUploader(Group& view) const;

    UploadPtr upload_;
    bool isNew_;
    Callback<void()> onOpenProfile_;
    std::vector<Ref<DisplayObject>> newBanners_;  // The row's own, and that of its sticking copy.
};

}  // namespace tollundra::uploads
