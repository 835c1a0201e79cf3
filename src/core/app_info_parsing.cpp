/*
 * Turns the server's reply into an AppInfo. parseAppInfo() reads the sections first and gives up
 * if there are none; four readers then fill the same AppInfo, each from its own group of keys.
 * Lists pass through the Entry helpers, which put the numbered entries in order before an element
 * parser turns each into a struct. Several readers use the value already in a field as the
 * fallback, so they need an AppInfo that still holds its defaults.
 */
#include "core/app_info.h"
#include "protocol/json.h"
#include "protocol/posting_limits.h"

namespace tollundra {
namespace {

// The key is kept beside the value because it decides the order, and because categories and world
// types are stored under it.
struct Entry {
    QString key;
    QJsonValue value;
};

// The server writes a list as an array, or as an object keyed by numbers, with named entries beside them. This gives
// the numbered entries in order; those of an array are numbered from 1.
std::vector<Entry> numberedEntries(const QJsonValue& list) {
    // At most one of the two loops below adds anything: toArray() is empty for a value that is no
    // array and toObject() for one that is no object. A missing list therefore gives no entries.
    std::vector<Entry> entries;
    // The size is read before the entry is added, so the first element gets "1".
    for (const auto& element : list.toArray()) entries.push_back({QString::number(entries.size() + 1), element});

    const QJsonObject object = list.toObject();
    for (const QString& key : object.keys()) {
        // Named entries are left out here; allEntries() adds them.
        if (json::optionalInteger(key)) entries.push_back({key, object[key]});
    }
    // An object gives its keys in the order of text, "1", "10", "2"; sorting by number makes that
    // 1, 2, 10. Keys that read as the same number keep the order they came in.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return json::integer(entry.key); });
    return entries;
}

// The numbered entries, then the named ones.
std::vector<Entry> allEntries(const QJsonValue& table) {
    std::vector<Entry> entries = numberedEntries(table);
    const QJsonObject object = table.toObject();
    for (const QString& key : object.keys()) {
        // The opposite of the test in numberedEntries(), so that no key of an object is taken
        // twice or lost.
        if (!json::optionalInteger(key)) entries.push_back({key, object[key]});
    }
    return entries;
}

QJsonArray valuesOf(const std::vector<Entry>& entries) {
    QJsonArray values;
    for (const Entry& entry : entries) values.append(entry.value);
    return values;
}

// The numbers give the order only, not the position: entries "2" and "5" end up at 0 and 1.
QJsonArray ordered(const QJsonValue& list) { return valuesOf(numberedEntries(list)); }

// Takes red, green, blue and an optional alpha. Fewer than three parts give no colour at all.
std::optional<QColor> parseColor(const QJsonValue& value) {
    const QJsonArray parts = ordered(value);
    if (parts.size() < 3) return std::nullopt;
    // A colour of three parts has nothing at index 3, so the fallback of 255 makes it opaque.
    // Parts out of range are clamped: 300, 20, 0 becomes 255, 20, 0, 255.
    const auto part = [&](int index) { return std::clamp(json::count(parts.at(index), 255), 0, 255); };
    return QColor(part(0), part(1), part(2), part(3));
}

// One object holds both the order and the records: {"1": "PC", "PC": {...}} lists the name under a
// number and the record under the name. An array has no records to look up and so gives no
// sections.
std::vector<Section> parseSections(const QJsonValue& tree) {
    std::vector<Section> sections;
    for (const QString& name : json::texts(ordered(tree))) {
        const QJsonValue record = tree[name];
        // A name that is listed without a record is skipped, and the others are still read.
        if (!record.isObject()) continue;
        Section section{.name = name,
                        .isListed = record["sectionType"] == "section",
                        .platforms = json::texts(ordered(record["platforms"])),
                        .custombg = json::flag(record["custombg"]),
                        .UIDefaultColor = parseColor(record["UIDefaultColor"])};
        // The same pattern one level down: the numbered entries of "platforms" name the platforms,
        // and each name leads to its versions. A platform without versions still gets an entry,
        // with an empty list.
        for (const QString& platform : std::as_const(section.platforms)) {
            section.versions[platform] = json::texts(ordered(record["platforms"][platform]));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

WorldType parseWorldType(const QJsonObject& entry) {
    return {.type = json::text(entry["type"]),
            .filename = json::text(entry["filename"]),
            .localFile = File::temporary(json::text(entry["localFilename"])),
            .isDefault = json::flag(entry["isDefault"])};
}

VideoChannel parseChannel(const QJsonObject& entry) {
    return {.name = json::text(entry["name"]),
            .thumbnailurl = json::text(entry["thumbnailurl"]),
            .channelname = json::text(entry["channelname"]),
            .checked = json::flag(entry["checked"])};
}

// The position tells the lists apart: partners, others, categories. A position that does not exist
// reads as undefined and gives an empty list.
VideoChannels parseChannels(const QJsonArray& lists) {
    VideoChannels channels{.partners = json::list(ordered(lists.at(0)), parseChannel),
                           .others = json::list(ordered(lists.at(1)), parseChannel)};
    // Categories are stored with their keys, so the named ones are wanted too; they follow the
    // numbered ones.
    for (const auto& [key, category] : allEntries(lists.at(2))) {
        channels.categories.push_back({key, json::text(category["label"]), json::text(category["by"])});
    }
    return channels;
}

// The prefix keeps the icon files of the two kinds of app apart: the label "Chess" gives
// "otherApps-Chess.png" or "miniGames-Chess.png".
CompanionApp parseApp(const QJsonObject& entry, const QString& iconPrefix) {
    const QString label = json::text(entry["label"]);
    return {.label = label,
            .img = json::text(entry["img"]),
            .scheme = json::text(entry["scheme"]),
            .link = json::text(entry["link"]),
            .icon = File::temporary(iconPrefix + label + ".png")};
}

// Fixes the prefix, because json::list() calls its parser with the entry alone.
CompanionApp parseOtherApp(const QJsonObject& entry) { return parseApp(entry, "otherApps-"); }

MiniGame parseMiniGame(const QJsonObject& entry) {
    return {parseApp(entry, "miniGames-"), WireId(entry["gameid"]), json::flag(entry["highscore"])};
}

AppRules::Rule parseRule(const QJsonObject& entry) { return {json::text(entry["header"]), json::text(entry["label"])}; }

// Empty unless the reply holds an object, so callers can tell a template that was not sent from
// one whose texts are blank. parsePost() and parseInvite() keep the same rule.
std::optional<MailTemplate> parseMail(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    return MailTemplate{json::text(value["subject"]), json::text(value["body"])};
}

std::optional<PostTemplate> parsePost(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    return PostTemplate{json::text(value["message"]), json::text(value["link"])};
}

std::optional<InviteTemplate> parseInvite(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    return InviteTemplate{.name = json::text(value["name"]),
                          .caption = json::text(value["caption"]),
                          .description = json::text(value["description"]),
                          .link = json::text(value["link"]),
                          .img_src = json::text(value["img_src"]),
                          .img_href = json::text(value["img_href"])};
}

void readTimesAndLimits(const QJsonObject& reply, AppInfo& info) {
    // The field is its own fallback: a key that is missing leaves the default in place.
    info.backgroundRefreshTime = json::duration(reply["background_refresh_time"], info.backgroundRefreshTime, 1);
    info.comment_refresh_rate = json::duration(reply["comment_refresh_rate"], info.comment_refresh_rate, 1);
    info.pm_polltime = json::duration(reply["pm_polltime"], info.pm_polltime, 1);
    info.networkTimeout = json::duration(reply["networkTimeout"], info.networkTimeout, 1);
    // The reply's key differs from the name of the field.
    info.comment_expire = json::duration(reply["comment_expiration_time"], info.comment_expire);
    info.imagesCacheTime = json::duration(reply["imagesCacheTime"], info.imagesCacheTime);

    // Read as the server reads them, which keeps them too.
    const PostingLimits posting = readPostingLimits(reply);
    // These four take no fallback from AppInfo; what readPostingLimits() makes of the whole reply
    // replaces their defaults.
    info.commentExhaustTime = posting.commentWait;
    info.downvoteExhaustTime = posting.downvoteWindow;
    info.reportExhaustTime = posting.reportWindow;
    info.uploadExhaustData = {posting.mostUploads, posting.uploadWindow};
    info.pm_amount_limit = json::count(reply["pm_amount_limit"], info.pm_amount_limit);
    info.imageSizeLimit = json::integer(reply["imageSizeLimit"], info.imageSizeLimit);
    // Stays empty when the reply gives no number, so there is no default to mistake for a limit.
    info.maxImageUploadSize = json::optionalInteger(reply["maxImageUploadSize"]);
}

void readSwitches(const QJsonObject& reply, AppInfo& info) {
    info.isGoogleResize = json::flag(reply["isGoogleResize"], info.isGoogleResize);
    info.set_gamecenter = json::flag(reply["set_gamecenter"], info.set_gamecenter);
    // Without a fallback the reply alone decides, whatever the field held before.
    info.showAds = json::flag(reply["showAds"]);
    info.showQuorrel = json::flag(reply["showQuorrel"]);
    info.isQuorrelOnline = json::flag(reply["isQuorrelOnline"], info.isQuorrelOnline);
    info.liveAppVersion = json::count(reply["liveAppVersion"]);
    info.defaultSection = json::text(reply["defaultSection"], info.defaultSection);
}

void readTexts(const QJsonObject& reply, AppInfo& info) {
    info.liveAppVersionDots = json::text(reply["liveAppVersionDots"]);
    info.liveAppVersionMsg = json::text(reply["liveAppVersionMsg"]);
    info.seedExistsLabel = json::text(reply["seedExistsLabel"]);
    info.quorrelDesc = json::text(reply["quorrelDesc"]);
    info.reportCommentReasons = json::texts(reply["reportCommentReasons"]);
    info.reportUploadReasons = json::texts(reply["reportUploadReasons"]);
    // Indexing a value that is no object gives an undefined one, so a reply without "appRules"
    // needs no check of its own.
    info.appRules = {json::text(reply["appRules"]["default"]), json::list(reply["appRules"]["rules"], parseRule)};

    info.email_share_t = parseMail(reply["email_share_t"]);
    info.email_tell_t = parseMail(reply["email_tell_t"]);
    info.fb_share_t = parsePost(reply["fb_share_t"]);
    info.tw_share_t = parsePost(reply["tw_share_t"]);
    info.tw_invite_t = parsePost(reply["tw_invite_t"]);
    info.fb_invite_t = parseInvite(reply["fb_invite_t"]);
}

void readCatalogues(const QJsonObject& reply, AppInfo& info) {
    // Only the keys count: they are the udids, and the values are not read.
    for (const QString& udid : reply["moderators"].toObject().keys()) info.moderators.insert(udid);
    // Two levels of keys, section and then platform, lead to each list of world types. Both levels
    // take numbered and named entries, and a numbered one is stored under its number as text.
    for (const Entry& section : allEntries(reply["worldTypes"])) {
        for (const Entry& platform : allEntries(section.value)) {
            info.worldTypes[section.key][platform.key] = json::list(platform.value, parseWorldType);
        }
    }
    *info.minecrafttvchannels = parseChannels(ordered(reply["minecrafttvchannels"]));
    // Named apps are taken as well, after the numbered ones, and the keys are dropped. For the
    // mini games below only numbered entries count.
    info.otherApps = json::list(valuesOf(allEntries(reply["otherApps"])), parseOtherApp);
    info.miniGames = json::list(ordered(reply["miniGames"]), parseMiniGame);
}

}  // namespace

std::optional<AppInfo> parseAppInfo(const QJsonObject& reply) {
    AppInfo info;
    info.appSections = parseSections(reply["appSections"]["Sections"]);
    // Ends here when the key is missing, when no names are numbered or when none of them has a
    // record. Nothing else has been read by then, so the caller never gets a half-filled AppInfo.
    if (info.appSections.empty()) return std::nullopt;
    readTimesAndLimits(reply, info);
    readSwitches(reply, info);
    readTexts(reply, info);
    readCatalogues(reply, info);
    return info;
}

}  // namespace tollundra
