/*
 * Builds a profile's menu as plain data, before the user's numbers are known. An entry holds a
 * pointer to a member of ProfileStats, through which its row later picks its count, and either the
 * scene values of the level it opens or a function to call. The viewer's own profile gets 10
 * entries, or 11 for a moderator, and another user's gets 4. Small builders stack the scene
 * values: general list settings first, then whose list it is, then what is particular to one
 * entry.
 */
#include "users/profile/menu_entries.h"

#include "framework/screen_names.h"
#include "uploads/sections.h"
#include "users/profile/invitations.h"

namespace tollundra::users {
namespace {

namespace category = uploads::category;
namespace section = uploads::section;

constexpr int kFirstPage = 50;

// Takes `keys` by value, so the caller's settings are completed in a copy and returned.
SceneValues about(const ShownUser& user, SceneValues keys) {
    keys.fetchUdid = user.udid;
    keys.fetchNick = user.nickname;
    return keys;
}

// `label` becomes the title of the opened page, not that of the row: the row "Uploads" passes the
// nickname here.
SceneValues uploadList(const ShownUser& user, const QString& label, const QString& category, const QString& section) {
    SceneValues keys = about(user, uploadListKeys(label, section));
    keys.category = keys.platform = category;
    return keys;
}

SceneValues stream(const ShownUser& user) {
    // Starts as an ordinary upload list and then overrides its page and list position, so these
    // assignments must come after uploadList().
    SceneValues keys = uploadList(user, "Stream", category::kStream, section::kStream);
    keys.listPos = 0;
    keys.page = screens::kStream;
    return keys;
}

// Names no user, unlike the levels that go through about().
SceneValues notifications() {
    return {.category = "Notifications",
            .listPos = 0,
            .menuPos = 0,
            .page = screens::kNotifications,
            .pop = 30,
            .section = "notifications",
            .start = 0};
}

// One label serves as row text, count word, page label and platform, and in lower case as the
// section: "Followers" gives "followers". Changing the wording therefore changes what the level
// asks for.
MenuEntry userList(const ShownUser& user, const QString& label, ProfileStats::Count ProfileStats::*count) {
    return {.label = label,
            .count = count,
            .countWord = label,
            .level = about(user, {.listPos = 0,
                                  .page = screens::kFollowersList,
                                  .pageLabel = label,
                                  .platform = label,
                                  .pop = kFirstPage,
                                  .searchString = "",
                                  .section = label.toLower(),
                                  .start = 0})};
}

MenuEntry counted(const QString& label, const QString& icon, ProfileStats::Count ProfileStats::*count,
                  SceneValues level) {
    return {.label = label, .icon = icon, .count = count, .countWord = label, .level = std::move(level)};
}

std::vector<MenuEntry> ownLists(const ShownUser& user) {
    std::vector<MenuEntry> entries{
        counted("Notifications", "notifications", &ProfileStats::notifications, notifications()),
        counted("Favorites", "favorites", &ProfileStats::favorites,
                uploadList(user, "Favorites", category::kFavorites, section::kFavorites)),
        counted("Uploads", "myseeds", &ProfileStats::uploads,
                uploadList(user, user.nickname, category::kMySeeds, section::kMySeeds)),
        {.label = "Stream", .icon = "stream", .level = stream(user)},
        {.label = "Recently viewed",
         .icon = "recentlyviewed",
         .level = uploadList(user, "Recently viewed", category::kHistory, section::kHistory)}};
    // Read while the menu is built, so a later change of the flag shows up only in a newly built
    // menu.
    if (globals().moderator) {
        entries.push_back(
            {.label = "Flagged content",
             .icon = "flaggedcontent",
             .level = uploadList(user, "Flagged uploads", category::kFlaggedContents, section::kFlaggedUploads)});
    }
    return entries;
}

}  // namespace

std::vector<MenuEntry> menuEntriesOf(const ShownUser& user) {
    std::vector<MenuEntry> entries =
        user.isViewer()
            ? ownLists(user)
            : std::vector{counted("Uploads", "myseeds", &ProfileStats::uploads,
                                  uploadList(user, user.nickname, category::kUserSeeds, section::kUserSeeds))};
    // Written out instead of using counted(), because the word beside its number differs from its
    // label.
    entries.push_back({.label = "Highscores",
                       .icon = "highscores",
                       .count = &ProfileStats::highscores,
                       .countWord = "Games played",
                       .level = about(user, {.page = screens::kHighscores, .section = "highscores"})});
    // Shades what has been added so far. The entries below must be added after this loop to keep
    // the plain ground.
    for (MenuEntry& entry : entries) entry.isShaded = user.isViewer();

    entries.push_back(userList(user, "Followers", &ProfileStats::followers));
    entries.push_back(userList(user, "Following", &ProfileStats::following));
    if (user.isViewer()) {
        // These two have no level, which is what makes a row call `act` instead; an entry needs
        // one or the other.
        entries.push_back({.label = "Invite friends by email", .icon = "emailfriend", .act = inviteByMail});
        entries.push_back({.label = "Invite twitter followers", .icon = "twitterfollowers", .act = inviteOnTwitter});
    }
    return entries;
}

// Leaves user, category and platform unset. uploadList() fills them in, and another caller's level
// must bring them itself.
SceneValues uploadListKeys(const QString& pageLabel, const QString& section) {
    return {.extraSortOptions = "anytime",
            .isSearchActive = false,
            .listPos = kTopPadding,
            .menuPos = 0,
            .page = screens::kSeedList,
            .pageLabel = pageLabel,
            .pop = kFirstPage,
            .searchString = "",
            .section = section,
            .sort = "new",
            .start = 0,
            .version = "All",
            .worldType = ""};
}

}  // namespace tollundra::users
