// One Facebook friend. The rows of a group join into one rounded block.
#pragma once

#include "framework/lists/row_highlight.h"
#include "platform/display/image.h"
#include "users/facebook/friend_list.h"

namespace tollundra::users {

class FriendRow : public TableRow {
public:
    static constexpr double kBlockWidth = 296;

    // In the order of the pictures' numbers.
    enum class Place { First = 1, Middle, Last, Only };

    // `onChosen` is for the row of a user of the app, and for the Invite button of anyone else.
    FriendRow(ListedFriend listed, Place place, Callback<void()> onChosen);

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;
    QString piece(bool isLit) const;

    ListedFriend friend_;
    Place place_;
    Callback<void()> onChosen_;
    RowHighlight highlight_{{.background = kTransparent, .text = kWhite}};
    Ref<Image> ground_;
};

}  // namespace tollundra::users
