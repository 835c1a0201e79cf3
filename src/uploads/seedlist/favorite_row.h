// An upload among the user's favourites. A swipe to the left reveals a button; two taps on that remove the favourite.
#pragma once

#include "uploads/seedlist/unfavorite_button.h"
#include "uploads/seedlist/upload_row.h"

namespace tollundra::uploads {

class FavoriteRow : public UploadRow {
public:
    FavoriteRow(UploadPtr upload, UploadRowOptions options, UploadList& list)
        : UploadRow(std::move(upload), std::move(options)), list_(list) {}

private:
    enum class State { Hidden, Showing, PreRemove, Loading };

    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

    void addButton(RowView& view);
    void reveal();
    void conceal();
    void handleRelease();
    void slideAway();
    void leaveList();

    UploadList& list_;
    State removeFavStatus_ = State::Hidden;
    Ref<UnfavoriteButton> button_;
};

}  // namespace tollundra::uploads
