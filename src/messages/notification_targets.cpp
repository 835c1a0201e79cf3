/*
 * Opens the screens that notifications lead to, after preparing the history that the way back
 * follows. From the notification list a new level is inserted that names the list as its previous
 * scene. From elsewhere a usual starting point is restored first and the levels are set up on
 * that. Only then is the screen itself entered.
 */
#include "messages/notification_targets.h"

#include "framework/people/conversation_link.h"
#include "framework/screen/screen.h"
#include "framework/screen/single_upload.h"

namespace tollundra::messages {
namespace {

constexpr int kListPageSize = 30;

int nextDepth() { return creator::getSceneProperties().taps + 1; }

void enter(const QString& screenName) {
    // Only the step from the notification list has an effect; from elsewhere the new screen
    // replaces the old one without any.
    leaveFor(screenName, isOnNotificationList() ? Effect::OverFromRightNew : Effect::None);
}

}  // namespace

bool isOnNotificationList() { return scenwright::currentName() == screens::kNotifications; }

// Snapshots are part of the PC edition's update history.
void openSnapshots() {
    // Both branches use these values: as a new level above the notification list, or to update the
    // level that has just been restored.
    SceneValues keys{.isSearchActive = false,
                     .listPos = kTopPadding,
                     .page = screens::kUpdates,
                     .pageLabel = "Updates",
                     .platform = "PC",
                     .pop = kListPageSize,
                     .searchString = "",
                     .start = 0};
    if (isOnNotificationList()) {
        keys.prevScene = screens::kNotifications;
        creator::insert(keys);
        creator::update({.taps = nextDepth()});
    } else {
        creator::restore(screens::kUpdates, {}, screens::kUpdates, "Updates");
        creator::update(keys);
    }
    enter(screens::kUpdates);
}

void openNews() {
    // Read before the history is changed below, so that the count goes on from the screen the user
    // is leaving.
    const int depth = nextDepth();
    if (isOnNotificationList()) {
        creator::insert({.listPos = 0,
                         .page = screens::kNews,
                         .pop = kListPageSize,
                         .prevScene = screens::kNotifications,
                         .searchString = "",
                         .start = 0});
    } else {
        creator::restore(screens::kNews, screens::kMore);
        // The way back leads to the More screen here, where the other branch names the
        // notification list.
        creator::insert({.prevScene = screens::kMore});
    }
    creator::update({.taps = depth});
    enter(screens::kNews);
}

void openUpload(const std::shared_ptr<PageTable>& page) {
    const int depth = nextDepth();
    if (isOnNotificationList()) {
        SceneValues level = singleUploadLevel(page);
        level.prevScene = screens::kNotifications;
        creator::insert(level);
    } else {
        creator::restore(screens::kSeedList);
        creator::update({.listPos = 0,
                         .pageTable = page,
                         .pop = kListPageSize,
                         .prevScene = screens::kSeedList,
                         .script = "getSeeds",
                         .start = 0,
                         .which = 0});
        // A second level, for the upload itself, goes above the list that was just given the page
        // table. Its pop is the number of comments to a page, not of list entries as on the level
        // below.
        creator::insert({.listPos = 0, .page = screens::kSeed, .pop = kCommentsPerPage, .start = 0});
    }
    creator::update({.taps = depth});
    enter(screens::kSeed);
}

void openConversationOverProfile(const PmSession& session, const UserSummary& self) {
    const int depth = nextDepth();
    creator::restore(screens::kProfile, "My profile", "profile");
    // Set before the insert below, so that these values go to the profile's level and not to that
    // of the conversation list.
    creator::update({.fetchAvtr = self.avatar,
                     .fetchBios = self.bios,
                     .fetchNick = self.nickname,
                     .fetchUdid = self.udid,
                     .taps = depth});
    creator::insert(
        {.listPos = 0, .page = screens::kPmMenu, .pop = kListPageSize, .prevScene = screens::kProfile, .start = 0});
    // Names the same origin as a tap on a row of the inbox does, so the conversation opens as if
    // from there.
    openConversation(session, screens::kPmMenu, Effect::None);
}

}  // namespace tollundra::messages
