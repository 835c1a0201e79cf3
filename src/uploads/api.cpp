/*
 * Turns each action on uploads into a script name, a set of keys and a parser for the reply. The
 * list actions share their keys through pagingKeys() and listKeys(), and their replies go through
 * askForPage(), so titles are filtered before a screen sees them. The remaining actions call
 * creator::ask() directly with parsers of their own.
 */
#include "uploads/api.h"

#include "core/globals.h"
#include "core/network/replies.h"
#include "core/text/profanity.h"
#include "uploads/sections.h"

namespace tollundra::uploads::api {
namespace {

// The keys common to every list request. listKeys() builds on them, while the stream sends them
// alone.
QJsonObject pagingKeys(const SceneProperties& list, PageRange range) {
    return {{"searchString", list.searchString},
            {"fetchUdid", list.fetchUdid},
            {"sort", list.sort},
            {"start", range.start},
            {"pop", range.pop}};
}

QJsonObject listKeys(const SceneProperties& list, PageRange range) {
    QJsonObject keys = pagingKeys(list, range);
    keys.insert("category", list.category);
    keys.insert("platform", list.platform);
    keys.insert("section", list.section);
    keys.insert("version", list.version);
    keys.insert("worldType", list.worldType);
    keys.insert("extraSortOptions", list.extraSortOptions);
    return keys;
}

void filterTitle(UploadRecord& upload) {
    // Other categories are left untouched because the field can mean something else there: for a
    // server it holds the address that getMinecraftServerInfo() sends as `ip`.
    if (upload.category == category::kSeeds) upload.seed = profanity::checkWord(upload.seed);
}

std::optional<ListPage> parseFilteredPage(const QJsonObject& object) {
    std::optional<ListPage> page = parseListPage(object);
    // Passes on a failed parse as it is, before anything tries to filter the records.
    if (!page) return std::nullopt;
    for (const auto& upload : page->records) filterTitle(*upload);
    // This upload is held apart from the records, so the loop does not cover it, and a page may
    // come without one.
    if (page->upotd) filterTitle(*page->upotd);
    return page;
}

void askForPage(Owner owner, const Request& request, OnReply<ListPage> done) {
    creator::ask(std::move(owner), request, reply::object(parseFilteredPage), std::move(done));
}

LatestFeatured parseLatestFeatured(const QJsonObject& object) {
    return {.count = json::count(object["numrows"]), .timestamp = json::text(object["latestTimestamp"])};
}

}  // namespace

QString listScript(const QString& section) {
    if (section == section::kFavorites) return "getFavs";
    if (section == section::kHistory) return "get_history";
    if (section == section::kStream) return "get_stream";
    if (section == section::kFlaggedUploads) return "get_flaggedUploads";
    // Also the answer for any section not named above, so a new section with its own script needs
    // a line here.
    return "getSeeds";
}

void getListPage(Owner owner, const SceneProperties& list, PageRange range, OnReply<ListPage> done) {
    askForPage(std::move(owner), {listScript(list.section), listKeys(list, range)}, std::move(done));
}

// Takes the script from the caller instead of deriving it from the section, so reading on uses the
// action that filled the list before. The two names are added to the usual keys.
void continueList(Owner owner, const QString& script, const SceneProperties& list, PageRange range,
                  OnReply<ListPage> done) {
    QJsonObject keys = listKeys(list, range);
    keys.insert("fetchNick", list.fetchNick);
    keys.insert("nickname", globals().nickname);
    askForPage(std::move(owner), {script, keys}, std::move(done));
}

void getStreamPage(Owner owner, const SceneProperties& list, PageRange range, OnReply<ListPage> done) {
    // The script is fixed to the stream's, whatever section `list` holds.
    askForPage(std::move(owner), {listScript(section::kStream), pagingKeys(list, range)}, std::move(done));
}

void getLatestFeatured(Owner owner, const QString& platform, const QString& since, OnReply<LatestFeatured> done) {
    creator::ask(std::move(owner), {"getLatestFeatured", {{"lastFeatureTimestamp", since}, {"platform", platform}}},
                 reply::object(parseLatestFeatured), std::move(done));
}

void addFav(Owner owner, const WireId& id, OnReply<bool> done, OnFailure failed) {
    creator::ask(std::move(owner), {"addFav", {{"seedid", id.json()}}},
                 reply::oneOf<bool>({{"Favorited", true}, {"Unfavorited", false}}), std::move(done), std::move(failed));
}

void incrementViews(Owner owner, UploadId id, OnReply<bool> done) {
    creator::ask(std::move(owner), {"incrementViews", {{"seedid", id}}},
                 reply::oneOf<bool>({{"1", true}, {"0", false}}), std::move(done));
}

void getMinecraftServerInfo(Owner owner, const UploadRecord& server, OnReply<ServerInfo> done) {
    const auto parse = reply::jsonOrOther(
        [platform = server.platform](const QJsonValue& status) { return parseServerInfo(status, platform); });
    const QJsonObject keys{{"platform", server.platform}, {"port", server.port}, {"ip", server.seed}};
    creator::ask(std::move(owner), {"getMinecraftServerInfo", keys}, parse, std::move(done));
}

}  // namespace tollundra::uploads::api
