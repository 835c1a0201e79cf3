#include "messages/notifications/specific_users_screen.h"

#include "framework/people/profile_link.h"
#include "messages/notifications/followed_user_row.h"

namespace tollundra::messages {
namespace {

constexpr double kTenRows = 540;

FrameOptions frame() {
    using enum Key;
    return {.title = "Notify on new upload",
            .levelKeys = {ListPos, Page, Pop, SearchString, Start},
            .keepsPage = true,
            .collapses = true,
            .masked = true,
            .keepsLayerOrder = true};
}

Paging paging() {
    return {.reach = [] { return screenHeight() - kBelowSubMenu + kTenRows; },
            .laterPop = 50,
            .loading = {"Fetching followers", 40, Font::regular(16)},
            .empty = {"You are not following anyone yet", 28, Font::regular(16)}};
}

}  // namespace

SpecificUsersScreen::SpecificUsersScreen()
    : FramedScreen(screens::kNotificationSettingsSpecificUsers, frame()),
      list_(*this, addTable({.top = kBelowSubMenu}), paging(), source()) {
    addSubMenu({.list = &list_.table()});
}

SpecificUsersScreen::List::Source SpecificUsersScreen::source() {
    const auto fetch = [this](PageRange range, List::OnPage onPage) {
        api::getFollowingsWithNotifications(*this, entry().searchString, range, std::move(onPage));
    };
    return {.fetch = {*this, fetch}, .addRows = {*this, [this](const List::RecordPtr& user) { addRow(user); }}};
}

void SpecificUsersScreen::addRow(const List::RecordPtr& user) {
    const auto openProfile = [this, user] { list_.goDeeper(screens::kProfile, profileKeys(*user)); };
    list_.table().insertRow<FollowedUserRow>(user, Callback<void()>(visit(), openProfile));
}

}  // namespace tollundra::messages
