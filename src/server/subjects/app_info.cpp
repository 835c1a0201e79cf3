// What the app asks at its start: the settings, the announcement and the banners.
#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/json.h"
#include "server/dispatch/subject.h"

namespace tollundra::server {
namespace {

// The app's ordered map: each name under its position from "0", and each value under its name.
template <typename Entry, typename ToValue>
QJsonObject orderedMap(const std::vector<Entry>& entries, ToValue toValue) {
    // Sections Seeds and Maps give "0": "Seeds", "1": "Maps", and one value each under "Seeds" and
    // "Maps". QJsonObject sorts its keys, so the order of the entries survives only in the
    // positions. Of two entries with the same name, both keep a position but the later value
    // replaces the earlier one.
    QJsonObject map;
    int position = 0;
    for (const Entry& entry : entries) {
        map.insert(QString::number(position++), entry.name);
        map.insert(entry.name, toValue(entry));
    }
    return map;
}

QJsonObject sectionRecord(const Section& section) {
    const auto versions = [](const Platform& platform) { return QJsonArray::fromStringList(platform.versions); };
    QJsonObject record{{"sectionType", "section"},
                       {"platforms", orderedMap(section.platforms, versions)},
                       {"custombg", section.hasBackground}};
    // The key is left out when no color is set, rather than sent as an empty array.
    if (!section.color.isEmpty()) record.insert("UIDefaultColor", section.color);
    return record;
}

QJsonArray worldTypeRecords(const Section& section, const Platform& platform) {
    QJsonArray records;
    for (const WorldType& type : platform.worldTypes) {
        // The app clears cached files that begin with "wt-" at its start.
        const QString cacheName = QStringList{"wt", section.name, platform.name, type.filename}.join('-');
        // Platform iOS of section Maps with the file "Flat.png" gets the local name
        // "wt-maps-ios-flat.png". Section and platform are part of it, so that equal filenames in
        // different places do not share a cached file. `records` is still empty when the first
        // record is built, which makes that one the default.
        records.append(QJsonObject{{"type", type.name},
                                   {"filename", type.filename},
                                   {"localFilename", cacheName.toLower()},
                                   {"hasImage", false},
                                   {"isDefault", records.isEmpty()}});
    }
    return records;
}

QJsonObject worldTypes(const Settings& settings) {
    QJsonObject bySection;
    for (const Section& section : settings.sections) {
        QJsonObject byPlatform;
        for (const Platform& platform : section.platforms) {
            // Platforms without world types are left out, and so are sections in which no platform
            // has one, so the app gets no empty entries.
            if (!platform.worldTypes.empty()) byPlatform.insert(platform.name, worldTypeRecords(section, platform));
        }
        if (!byPlatform.isEmpty()) bySection.insert(section.name, byPlatform);
    }
    return bySection;
}

// The array stays empty when the host has no section named Servers.
QJsonArray serverPlatforms(const Settings& settings) {
    QJsonArray names;
    for (const Section& section : settings.sections) {
        if (section.name != "Servers") continue;
        for (const Platform& platform : section.platforms) names.append(platform.name);
    }
    return names;
}

// The ids are the keys, so that one can be looked up directly; the value is true for each. The
// test player is left out even when marked as a moderator.
QJsonObject moderators(const Call& call) {
    QJsonObject ids;
    for (const User& user : findUsers(call, {"moderator AND udid != ?", kTestPlayerId})) ids.insert(user.udid, true);
    return ids;
}

Reply getAppInfo(const Call& call) {
    const Settings& settings = call.content.settings();
    const QJsonValue channels = call.hostFile("channels");
    const QJsonValue apps = call.hostFile("apps");

    // Starts from the host's own "app" object. The keys set below come after it, so they replace
    // any that the host wrote under the same names.
    QJsonObject info = call.hostFile("settings")[u"app"].toObject();
    info["appSections"] = QJsonObject{{"Sections", orderedMap(settings.sections, sectionRecord)}};
    info["worldTypes"] = worldTypes(settings);
    info["serverPlatforms"] = serverPlatforms(settings);
    info["moderators"] = moderators(call);
    // The highest id, not a count of rows, so removing an older upload does not lower it.
    info["uploads_amount"] = call.db.integer("SELECT max(id) FROM uploads");
    // The three lists are told apart by their position alone. One that is missing becomes an empty
    // array, which keeps the others in place.
    info["minecrafttvchannels"] =
        QJsonArray{channels["partners"].toArray(), channels["others"].toArray(), channels["categories"].toArray()};
    info["otherApps"] = apps["otherApps"].toObject();
    info["miniGames"] = apps["miniGames"].toArray();
    return info;
}

Reply checkBannerImages(const Call& call) {
    const QJsonValue banners = call.hostFile("banners");
    const QJsonArray rotating = banners["rotating"].toArray();
    QJsonObject reply{
        {"constant", banners["constant"].toBool()}, {"link", banners["link"].toString()}, {"count", rotating.size()}};
    // The keys count from 1 and the array from 0: two banners give img1, link1, img2 and link2,
    // with a count of 2.
    for (qsizetype i = 0; i < rotating.size(); ++i) {
        reply[QString("img%1").arg(i + 1)] = rotating[i][u"image"].toString();
        reply[QString("link%1").arg(i + 1)] = rotating[i][u"link"].toString();
    }
    return reply;
}

// Nobody bills for the host's own banners, so taps are not counted.
Reply tappedAd(const Call& /*call*/) { return {}; }

Reply checkAlert(const Visit& visit) {
    // The form is only checked for its name and for holding a JSON object. Nothing in it affects
    // the reply, which is the host's announcement, or an empty object when that is no object.
    const auto form = decodeForm(visit.request.body);
    if (!form || form->name != "checkAlert" || !json::parseObject(form->value)) {
        throw Refusal(Status::BadRequest, "the body must be the form field checkAlert");
    }
    return visit.hostFile("announcement").toObject();
}

}  // namespace

Subject appInfoSubject() {
    return {
        .actions =
            {
                {"getAppInfo", Access::Anyone, getAppInfo, Kind::Read},
                {"check_banner_images", Access::Anyone, checkBannerImages, Kind::Read},
                {"tapped_ad", Access::Anyone, tappedAd, Kind::Read},
            },
        .routes = {{.method = Method::Post, .pattern = kAnnouncementPath, .handle = checkAlert, .kind = Kind::Read}}};
}

}  // namespace tollundra::server
