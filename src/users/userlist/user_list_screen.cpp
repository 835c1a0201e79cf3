/*
 * Builds the screen of a user list from its query, whose kind decides the title, the level's keys,
 * the texts and the type of row. Entering the screen loads the list, which asks source() for a
 * range of records and has addRow() draw them. The flagged list differs most: its tabs can swap it
 * for the flagged uploads, and its rows have no follow button.
 */
#include "users/userlist/user_list_screen.h"

#include "core/text/cuts.h"
#include "core/viewer.h"
#include "framework/people/profile_link.h"
#include "uploads/lists/toolbar_buttons.h"
#include "uploads/sections.h"
#include "users/profile/menu_entries.h"
#include "users/userlist/followable_row.h"
#include "users/userlist/list_kind.h"

namespace tollundra::users {
namespace {

bool showsFlagged(const SceneProperties& query) { return userListKindOf(query) == UserListKind::Flagged; }

FrameOptions frameOf(const SceneProperties& query) {
    using enum Key;
    FrameOptions frame{
        .title = query.pageLabel,
        .levelKeys = {FetchNick, FetchUdid, ListPos, Page, PageLabel, Platform, Pop, SearchString, Section, Start},
        .keepsPage = true,
        .collapses = true,
        .masked = true};
    if (showsFlagged(query)) {
        // The flagged list has section buttons in its toolbar instead of a title.
        frame.title.clear();
        frame.levelKeys.push_back(Category);  // The level was pushed for the flagged uploads.
    }
    return frame;
}

Paging pagingOf(const SceneProperties& query) {
    return {.reach = [] { return 1200; },
            .laterPop = 50,
            .loading = {loadingTextOf(query), 40},
            .empty = {.text = emptyTextOf(query), .height = 28, .font = Font::regular(16)}};
}

// `limit` is for a screen 320 wide.
QString cutNickname(const QString& nickname, int limit) {
    // At a scale of 1.5 a limit of 24 becomes 36, and 35 goes to the cut.
    const int scaled = qFloor(limit * globals().scaleFrom320);
    return cutToCharacters(nickname, scaled - 1, "...");
}

// The flagged uploads take this list's place on its level.
void swapForFlaggedUploads() {
    using enum Key;
    // The removal comes before the insert, or it would take out again the new value of a key that
    // both name.
    creator::remove({ListPos, Page, PageLabel, Pop, SearchString, Section, Start});
    creator::dropCachedPage();
    creator::insert(uploadListKeys("Flagged uploads", uploads::section::kFlaggedUploads));
    leaveFor(screens::kSeedList);
}

}  // namespace

UserListScreen::UserListScreen(const SceneProperties& query)
    : FramedScreen(screens::kFollowersList, frameOf(query)),
      list_(*this, addTable({.top = kBelowSubMenu}), pagingOf(query), source()) {
    if (showsFlagged(query)) addTabs();
    addSubMenu({.list = &list_.table()});
}

UserListScreen::List::Source UserListScreen::source() {
    const auto fetch = [this](PageRange range, List::OnPage onPage) {
        api::getUserPage(*this, entry(), range, std::move(onPage));
    };
    // This runs while list_ is still being built, so list_ may be used inside the callbacks but
    // not here.
    return {.fetch = {*this, fetch}, .addRows = {*this, [this](const List::RecordPtr& user) { addRow(user); }}};
}

void UserListScreen::addRow(const List::RecordPtr& user) {
    // Without a follow button beside it, a flagged user's name may be longer: 35 characters
    // instead of 24, before scaling.
    const bool isFlaggedList = showsFlagged(entry());
    UserRowOptions options{
        .name = cutNickname(user->nickname, isFlaggedList ? 35 : 24),
        .showsOnlineDot = true,
        .note = isFlaggedList ? user->notice : user->bios,
        .noteWidth = screenWidth() - 110,
        .onSelect = {visit(), [this, user] { list_.goDeeper(screens::kProfile, profileKeys(*user)); }}};
    if (isFlaggedList) options.footer = "Username when flagged: " + user->nickWhenFlagged;

    // Viewers cannot follow themselves, so their own row is a plain one in every list.
    if (isFlaggedList || isViewer(user->udid)) {
        list_.table().insertRow<UserRow>(user, std::move(options));
    } else {
        list_.table().insertRow<FollowableRow>(user, std::move(options));
    }
}

void UserListScreen::addTabs() {
    const auto choose = [](const QString& section) {
        // The tab of the flagged users needs no action, as their list is the one on show.
        if (section == uploads::section::kFlaggedUploads) swapForFlaggedUploads();
    };
    uploads::addSectionButtons(toolbar(), {{uploads::section::kFlaggedUploads}, {uploads::section::kFlaggedUsers}},
                               entry().section, {visit(), choose});
}

}  // namespace tollundra::users
