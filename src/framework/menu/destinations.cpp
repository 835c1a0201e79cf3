/*
 * Builds the destinations of the side menu, each a screen name paired with a closure that writes
 * the navigation state. Making a destination writes nothing, so a menu can hold many of them and
 * run only the one that is chosen. The closures call `creator::restore` first and then add to the
 * state with `insert` or `update`. They read the globals when they run, so a nickname or default
 * platform that changed after the menu was built still counts.
 */
#include "framework/menu/destinations.h"

#include "core/app_info.h"
#include "core/globals.h"
#include "core/navigation.h"
#include "core/text/platform_label.h"
#include "framework/screen_names.h"

namespace tollundra::menu {
namespace {

QString firstPlatformOf(const QString& section) {
    const QString& preferred = globals().defaultPlatform;
    const QString id = section.toLower();
    if (id == "seeds") return preferred;
    // A default platform of "Android" is kept for "Servers" only if the app info lists it for that
    // section; otherwise "iOS" is used. The lookup takes the name as given, while the comparisons
    // above ignore case.
    if (id == "servers") return appInfo().platformsOf(section).contains(preferred) ? preferred : "iOS";
    return "All";
}

SceneValues firstValuesOf(const QString& screen) {
    if (screen == screens::kReports) return {.listPos = 0};
    if (screen == screens::kVideos) return {.listPos = 0, .pop = 40, .section = "channels", .sort = "new", .start = 0};
    if (screen == screens::kStatistics) return {.section = "1"};
    if (screen == screens::kUpdates) {
        const QString& platform = globals().defaultPlatform;
        return {.platform = platformLabel(platform)};
    }
    // For other screens no field is set, so the update in `page` brings nothing new.
    return {};
}

// Pushes a list of the user's own, from its beginning and unfiltered.
void insertOwnList(SceneValues level) {
    // These assignments go over the caller's values, so setting one of these fields in a caller
    // has no effect. Callers supply what differs: category, page, labels, platform, section and
    // position.
    level.fetchNick = globals().nickname;
    level.fetchUdid = globals().udid;
    level.isSearchActive = false;
    level.pop = 50;
    level.searchString = "";
    level.sort = "new";
    level.start = 0;
    level.version = "All";
    creator::insert(level);
}

}  // namespace

Destination ownProfile() {
    const auto prepare = [] {
        // Read inside the closure, so that the profile opens with the user as known on leaving,
        // not as known when the row was made.
        const OwnUser& user = globals();
        creator::restore(screens::kProfile, "My profile", "profile", "Profile");
        creator::update({.fetchAvtr = user.avatar_code,
                         .fetchBios = user.userbios,
                         .fetchNick = user.nickname,
                         .fetchUdid = user.udid});
    };
    return {screens::kProfile, prepare};
}

Destination ownUploads() {
    const auto prepare = [] {
        creator::restore(screens::kSeedList, "My seeds");
        insertOwnList({.category = "Uploads",
                       .extraSortOptions = "anytime",
                       .listPos = kTopPadding,
                       .page = screens::kSeedList,
                       .pageLabel = globals().nickname,
                       .platform = "My seeds",
                       .section = "myseeds"});
    };
    return {screens::kSeedList, prepare};
}

Destination stream() {
    const auto prepare = [] {
        // The history starts at the seed list, and the stream is inserted as a level of its own.
        // That level's page and the returned screen are the same.
        creator::restore(screens::kSeedList, "Stream");
        insertOwnList({.category = "Stream",
                       .listPos = 0,
                       .page = screens::kStream,
                       .pageLabel = "Stream",
                       .platform = "Stream",
                       .section = "stream"});
    };
    return {screens::kStream, prepare};
}

Destination privateMessages() {
    const auto prepare = [] {
        creator::restore(screens::kPmMenu);
        // `SideMenu` compares the section with "pm" to tell that it belongs to the messages, so
        // the two must agree.
        creator::insert(
            {.listPos = 0, .page = screens::kPmMenu, .pop = 30, .searchString = "", .section = "pm", .start = 0});
        creator::update({.category = "PM"});
    };
    return {screens::kPmMenu, prepare};
}

Destination userSearch(const QString& text) {
    // The text is captured by value because the closure runs after the screen has slid shut, when
    // the caller's string may be gone.
    const auto prepare = [text] {
        creator::restore(screens::kFollowersList, "Users", "users", "Users");
        creator::update({.listPos = 0, .pageLabel = "Users", .pop = 20, .searchString = text, .start = 0});
        globals().menuSearchLabel = text;
    };
    return {screens::kFollowersList, prepare};
}

Destination section(const QString& name) {
    // This comparison heeds case, unlike those in `firstPlatformOf`. "Forum", for example, goes to
    // the seed list with platform "All" and is then sorted by "recent".
    const QString screen = name == "Servers" ? screens::kServers : screens::kSeedList;
    const auto prepare = [screen, name] {
        creator::restore(screen, firstPlatformOf(name), {}, name);
        if (const QString id = name.toLower(); id == "forum" || id == "off topic") creator::update({.sort = "recent"});
    };
    return {screen, prepare};
}

Destination page(const QString& screen, const QString& label) {
    const auto prepare = [screen, label] {
        creator::restore(screen, label, screen, label);
        creator::update({.pageLabel = label});
        // Worked out when the closure runs, so "Updates" gets the default platform of that moment.
        creator::update(firstValuesOf(screen));
    };
    return {screen, prepare};
}

}  // namespace tollundra::menu
