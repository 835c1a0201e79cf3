/*
 * Fills the side menu's list, in which the order of the insertions is the order on the screen.
 * `addEntries` adds each group as a header followed by its places, then the outside apps, and ends
 * by calling `addModeratorEntries`. That function can be called again later, when the user turns
 * out to be a moderator, and finds its spot by counting headers. "Sections" must therefore stay
 * the first group, with another header after it.
 */
#include "framework/menu/entries.h"

#include "core/globals.h"
#include "core/section_files.h"
#include "framework/menu/entry_rows.h"
#include "framework/screen_names.h"
#include "framework/widgets/table_view.h"

namespace tollundra::menu {
namespace {

constexpr char kModerators[] = "Moderators";

Place sectionPlace(const QString& name) { return {name, sectionIconFile(name), section(name)}; }

// The icon's file is named after the screen, so a new page needs an asset of that name.
Place pagePlace(const QString& screen, const QString& label) {
    return {label, File::asset("categories/" + screen + ".png"), page(screen, label)};
}

std::vector<Place> listedSections() {
    std::vector<Place> places;
    for (const Section& each : appInfo().appSections) {
        // "Moderators" is held back here because `addModeratorEntries` adds it under its own
        // conditions; listing it here too would show it twice.
        if (each.isListed && each.name != "Private" && each.name != kModerators)
            places.push_back(sectionPlace(each.name));
    }
    return places;
}

template <class App>
void addOutsideApps(TableView& list, const QString& header, const std::vector<App>& apps) {
    // A header without apps under it is left out.
    if (!apps.empty()) list.insertRow<HeaderRow>(header);
    for (const App& app : apps) list.insertRow<OutsideAppRow>(app);
}

}  // namespace

void addEntries(TableView& list, const QString& category, const Leave& leave) {
    const auto addGroup = [&](const QString& header, const std::vector<Place>& places) {
        list.insertRow<HeaderRow>(header);
        for (const Place& place : places) list.insertRow<PlaceRow>(place, category, leave);
    };
    addGroup("Sections", listedSections());
    addGroup("Tools", {pagePlace(screens::kNews, "News"), pagePlace(screens::kUpdates, "Updates"),
                       pagePlace(screens::kCommands, "Commands"), pagePlace(screens::kVideos, "Videos")});
    addGroup("Games", {pagePlace(screens::kGuessTheBestSeed, "Guess the best seed")});
    addGroup("Misc", {pagePlace(screens::kStatistics, "Statistics"), pagePlace(screens::kHelp, "Help"),
                      pagePlace(screens::kMore, "More")});
    addOutsideApps(list, "Companion apps", appInfo().otherApps);
    addOutsideApps(list, "Mini games", appInfo().miniGames);
    addModeratorEntries(list, category, leave);
}

void addModeratorEntries(TableView& list, const QString& category, const Leave& leave) {
    const Section* moderators = appInfo().section(kModerators);
    // The reports row stands for both entries: once it is there, a further call changes nothing.
    if (!globals().moderator || !moderators || !moderators->isListed || list.findRow<ReportsRow>()) return;

    // The second header, "Tools", marks the end of the sections. If its index is 7, the reports
    // take 7 and the moderators 8, which pushes "Tools" to 9. With fewer than two headers `at(1)`
    // throws, so the groups must be in the list first.
    const size_t endOfSections = list.rowsOf<HeaderRow>().at(1)->index();
    list.insertRowAt<ReportsRow>(endOfSections, pagePlace(screens::kReports, "Reports"), category, leave);
    list.insertRowAt<PlaceRow>(endOfSections + 1, sectionPlace(kModerators), category, leave);
}

}  // namespace tollundra::menu
