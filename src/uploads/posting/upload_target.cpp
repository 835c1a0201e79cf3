/*
 * Turns a category and a platform into the rows a user may choose from, the choice made at first,
 * and the values posted for it. The constructor reads the content tree once into entries and
 * worldTypes, and the other methods answer from these and the two names. For the platform "All"
 * the entries are platforms, otherwise they are versions of the one platform.
 */
#include "uploads/posting/upload_target.h"

#include "core/text/cuts.h"
#include "core/text/platform_label.h"

namespace tollundra::uploads {
namespace {

const QString kAll = QStringLiteral("All");

QString rowLabel(const QString& name, const QString& version) {
    // A name of 14 bytes still goes through platformLabel, while one of 15 is cut instead.
    const QString shown = byteCount(name) > 14 ? cutToBytes(name, 12, "..") : platformLabel(name);
    return (shown + ' ' + version).trimmed();
}

std::vector<VersionEntry> entriesOf(const QString& category, const QString& platform) {
    const QStringList platforms = appInfo().platformsOf(category);
    if (!platforms.contains(platform)) return {};

    const bool listsPlatforms = platform == kAll;
    const QStringList names = listsPlatforms ? platforms : appInfo().versionsOf(category, platform);
    std::vector<VersionEntry> entries;
    for (const QString& name : names) {
        // value(0) gives an empty string when the platform has no versions, and the trimming in
        // rowLabel then drops the space left over.
        VersionEntry entry = listsPlatforms ? VersionEntry{name, appInfo().versionsOf(category, name).value(0)}
                                            : VersionEntry{platform, name};
        const bool isAlone = names.size() == 1;
        // "All" among several names gets no label but is still added, so it keeps its position in
        // the entries.
        if (isAlone || name != kAll) {
            entry.label = rowLabel(listsPlatforms && isAlone ? category : entry.platform, entry.version);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

// category and platform must stay declared ahead of entries and worldTypes, because members are
// initialised in order of declaration and the last two are worked out from the first two.
UploadTarget::UploadTarget(const QString& categoryName, const QString& platformName)
    : category(categoryName),
      platform(platformName),
      entries(entriesOf(category, platform)),
      worldTypes(appInfo().worldTypesOf(category, platform)) {}

QString UploadTarget::windowTitle() const {
    if (isSeed()) return platformLabel(platform) + " seed upload";
    return category == category::kPrivate ? "Upload to followers" : category + " upload";
}

QString UploadTarget::defaultPort() const {
    if (!isServer()) return {};
    if (platform == "PC") return "25565";
    return platform == "iOS" ? "19132" : "";
}

// Under "All" with three platforms nothing is chosen, but a sole platform or a named one starts at
// entry 1.
int UploadTarget::defaultEntry() const { return !entries.empty() && (platform != kAll || hasOnePlatform()) ? 1 : 0; }

int UploadTarget::defaultWorldType() const {
    const auto found = std::ranges::find_if(worldTypes, &WorldType::isDefault);
    return found == worldTypes.end() ? 0 : static_cast<int>(found - worldTypes.begin()) + 1;
}

QString UploadTarget::postedPlatform(const VersionEntry& chosen) const {
    // This is the same case in which the lone row is labelled with the category instead of its
    // platform.
    return platform == kAll && hasOnePlatform() ? category : chosen.platform;
}

QString UploadTarget::postedVersion(const VersionEntry& chosen) const {
    return category == category::kPrivate || category == category::kModerators ? QString() : chosen.version;
}

}  // namespace tollundra::uploads
