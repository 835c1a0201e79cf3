// The rows of the block and ignore pop-ups that show a user.
#pragma once

#include "framework/lists/row_highlight.h"
#include "platform/display/image.h"
#include "users/blocking/restriction_list.h"

namespace tollundra::users {

// Avatar, nickname and role. It acts once its highlight has been seen.
class CompactUserRow : public TableRow {
public:
    CompactUserRow(RestrictedUser user, Millis delay, Callback<void()> onChosen);

    const RestrictedUser& user() const { return user_; }

protected:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;

private:
    RestrictedUser user_;
    Millis delay_;
    Callback<void()> onChosen_;
    RowHighlight highlight_;
};

// A search result, ticked while the user is on the list.
class FoundUserRow : public CompactUserRow {
public:
    FoundUserRow(RestrictedUser user, const RestrictionList& list, Callback<void()> onChosen);

    void updateTick();

private:
    void render(RowView& view) override;

    const RestrictionList& list_;
    Ref<Image> tick_;
};

// A touch on its right end changes what is ignored.
class IgnoredUserRow : public CompactUserRow {
public:
    IgnoredUserRow(RestrictedUser user, RestrictionList& list, Callback<void()> onChosen);

private:
    void render(RowView& view) override;
    void onEvent(RowEvent event) override;
    QString scopeLabel() const;

    RestrictionList& list_;
    Ref<Image> arrows_;
};

}  // namespace tollundra::users
