// Comment, favourite, copy link, share and report. The row sticks under the toolbar while the comments scroll by.
#pragma once

#include "uploadpage/rows/page_row.h"

namespace tollundra::uploadpage {

class ButtonsRow final : public PageRow {
public:
    explicit ButtonsRow(UploadPage& page);

    // Empty shows the spinner.
    void setFavoriteState(std::optional<bool> isFavorited);

    Callback<void()> onComment;

private:
    void render(RowView& view) override;
    DisplayObject& addFavoriteControl(RowView& view, At at);
    void toggleFavorite();
    void burstHeart() const;
    void report() const;

    std::optional<bool> isFavorited_;
};

}  // namespace tollundra::uploadpage
