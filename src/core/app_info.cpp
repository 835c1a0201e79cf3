/*
 * Looks up the server's settings by section and platform, and adds the moderators' section.
 * Unknown names give null or an empty list, so callers need no check before asking for lists.
 */
#include "core/app_info.h"

#include "core/core.h"

namespace tollundra {

const Section* AppInfo::section(const QString& name) const {
    const auto found = std::ranges::find(appSections, name, &Section::name);
    // Points into `appSections`, so adding a section can leave an earlier result dangling.
    return found == appSections.end() ? nullptr : &*found;
}

QStringList AppInfo::platformsOf(const QString& sectionName) const {
    const Section* found = section(sectionName);
    return found ? found->platforms : QStringList();
}

QStringList AppInfo::versionsOf(const QString& sectionName, const QString& platform) const {
    const Section* found = section(sectionName);
    return found ? found->versions.value(platform) : QStringList();
}

std::vector<WorldType> AppInfo::worldTypesOf(const QString& sectionName, const QString& platform) const {
    return worldTypes.value(sectionName).value(platform);
}

bool AppInfo::addModeratorsSection() {
    if (appSections.empty() || section("Moderators")) return false;
    // Its one platform, "All", has a single blank version, so versionsOf() returns one entry
    // rather than none.
    appSections.push_back(
        {.name = "Moderators", .isListed = true, .platforms = {"All"}, .versions = {{"All", {QString()}}}});
    return true;
}

AppInfo& appInfo() { return Core::current().appInfo; }

}  // namespace tollundra
