/*
 * Turns the host's settings object into a checked Settings value and finds places in its content
 * tree. Parsing goes from the sections down to their platforms and world types, and the first
 * thing found wrong ends it with a Fault. parse() asks resolve() whether the place that the app
 * needs exists, so the sections have to be filled in before that check.
 */
#include "server/storage/settings.h"

#include <algorithm>

#include "protocol/json.h"
#include "server/failures.h"

namespace tollundra::server {
namespace {

// Names share an object with the positions "0", "1", ... on their way to the app.
QString nameOf(const QJsonObject& entry) {
    QString name = entry["name"].toString();
    // A missing name reads as "" and is refused too. An entry named "0" would take the key that
    // holds the first position.
    if (name.isEmpty() || json::optionalNumber(name))
        throw Fault("every section and platform needs a name that is no number");
    return name;
}

WorldType parseWorldType(const QJsonObject& entry) { return {entry["type"].toString(), entry["filename"].toString()}; }

Platform parsePlatform(const QJsonObject& entry) {
    const QStringList versions = json::texts(entry["versions"]);
    return {nameOf(entry), versions.isEmpty() ? QStringList{""} : versions,
            json::list(entry["worldTypes"], parseWorldType)};
}

Section parseSection(const QJsonObject& entry) {
    Section section{nameOf(entry), entry["color"].toArray(), entry["custombg"].toBool(),
                    json::list(entry["platforms"], parsePlatform)};
    // resolve() answers for this name before it looks at the sections, so a section of that name
    // would never be reached.
    if (section.name == kModeratorsSection) throw Fault("the app adds the section Moderators itself");
    if (section.platforms.empty()) throw Fault(QString("the section %1 has no platform").arg(section.name));
    return section;
}

}  // namespace

Settings Settings::parse(const QJsonObject& file) {
    Settings settings{file["holdUploadsForApproval"].toBool(), file["uploadKey"].toString(),
                      json::list(file["sections"], parseSection), file["app"].toObject(),
                      json::texts(file["usertagAdminUdids"])};
    if (const QJsonValue most = file["connectionsPerAddress"]; !most.isUndefined()) {
        // QJsonValue::toInt() gives 0 for a fraction or a number beyond int, so 2.5 and 3000000000
        // both fail the lower bound.
        if (!most.isDouble() || most.toInt() < 1 || most.toInt() != most.toDouble()) {
            throw Fault("connectionsPerAddress must be a whole number above 0");
        }
        settings.connectionsPerAddress = most.toInt();
    }
    if (!settings.resolve({"Seeds", "iOS", ""})) throw Fault("the app needs the section Seeds with the platform iOS");
    if (settings.app.isEmpty()) throw Fault("the object \"app\" is missing");
    settings.postingLimits = readPostingLimits(settings.app);
    const QJsonValue askPrivate = file["askPrivateGameServers"];
    // Without this check, toBool(true) would read the text "false" as true.
    if (!askPrivate.isUndefined() && !askPrivate.isBool()) throw Fault("askPrivateGameServers must be true or false");
    settings.askPrivateGameServers = askPrivate.toBool(true);
    return settings;
}

std::optional<Place> Settings::resolve(Place wanted) const {
    if (wanted.category == kModeratorsSection) return Place{wanted.category, wanted.category, ""};
    const auto section = std::ranges::find(sections, wanted.category, &Section::name);
    if (section == sections.end()) return std::nullopt;

    const std::vector<Platform>& platforms = section->platforms;
    const bool isWholeSection = platforms.size() == 1 && platforms.front().name == kAllPlatforms;
    // With "All" as the only platform of Skins, {"Skins", "", ""} and {"Skins", "Skins", ""} are
    // both looked up as "All", and both come back as {"Skins", "Skins", ""}.
    if (isWholeSection && (wanted.platform.isEmpty() || wanted.platform == wanted.category)) {
        wanted.platform = kAllPlatforms;
    }
    const auto platform = std::ranges::find(platforms, wanted.platform, &Platform::name);
    if (platform == platforms.end()) return std::nullopt;
    if (!wanted.version.isEmpty() && !platform->versions.contains(wanted.version)) return std::nullopt;

    if (isWholeSection) wanted.platform = wanted.category;
    return wanted;
}

}  // namespace tollundra::server
