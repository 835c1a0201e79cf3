// The lists of uploads: a section's, a player's, and those that only their owner or a moderator may see.
#include <QDateTime>

#include "protocol/json.h"
#include "server/dispatch/paging.h"
#include "server/dispatch/subject.h"
#include "server/failures.h"
#include "server/model/identity.h"
#include "server/model/reactions.h"
#include "server/model/social.h"
#include "server/model/uploads.h"

namespace tollundra::server {
namespace {

constexpr char kAllVersions[] = "All";

const User& listOwner(const Call& call) {
    const QString asked = call.params.textOr("fetchUdid");
    if (!call.caller || (!asked.isEmpty() && asked != call.caller->udid)) {
        throw Refusal(Status::Forbidden, "not the list's owner");
    }
    return *call.caller;
}

// Weeks and months count back from now, so that a Monday morning's "this week" is not empty.
std::optional<UnixTime> earliestUploadTime(const Call& call) {
    const QString period = call.params.textOr("extraSortOptions", "anytime");
    const QDateTime now = QDateTime::fromSecsSinceEpoch(call.now);
    if (period == "today") return now.date().startOfDay().toSecsSinceEpoch();
    if (period == "this week") return now.addDays(-7).toSecsSinceEpoch();
    if (period == "this month") return now.addMonths(-1).toSecsSinceEpoch();
    return std::nullopt;
}

// What the caller may see, narrowed by the search text and the refined search.
Sql selectMatching(const Call& call, const Sql& joins = {}) {
    const Params& params = call.params;
    Sql query = selectUploads(call.caller, {.search = params.textOr("searchString").trimmed(), .joins = joins});
    if (const QString version = params.textOr("version", kAllVersions); version != kAllVersions) {
        query.add("AND uploads.version = ?", version);
    }
    if (const QString worldType = params.textOr("worldType"); !worldType.isEmpty()) {
        query.add("AND uploads.world_type = ?", worldType);
    }
    if (const auto earliest = earliestUploadTime(call)) query.add("AND uploads.created_at >= ?", *earliest);
    return query;
}

// `newest` is what the sort "new" means in this list.
Sql sortOrder(const Call& call, Sql newest = "uploads.created_at") {
    const QString sort = call.params.textOr("sort");
    Sql order = std::move(newest);
    if (sort == "ratings") order = "uploads.score";
    if (sort == "favorited") order = "uploads.favorited";
    if (sort == "recent") order = "uploads.active_at";
    if (sort == "whatshot") order = "uploads.heat";
    return order.add("DESC, uploads.id DESC");
}

QJsonObject listPage(const Call& call, const Sql& query, QJsonObject (*toRecord)(const Row&) = uploadRecord) {
    const Page page = fetchPage(call.db, query, Paging::of(call.params));
    return {{"seeds", jsonArray(page.rows, toRecord)}, {"loadMore", json::yesNo(page.hasMore)}};
}

// The app asks for its first list before it has logged in, so without a caller the device's last player counts.
Sql notIgnored(const Call& call) {
    return Sql("AND").add(uploadNotIgnoredBy(call.caller ? call.caller : lastPlayerOn(call, call.device)));
}

Sql publishedInSection(const Call& call) {
    Sql condition = Sql("AND uploads.category = ? AND", call.params.text("category")).add(kIsPublished);
    if (const QString platform = call.params.textOr("platform", kAllPlatforms); platform != kAllPlatforms) {
        condition.add("AND uploads.platform = ?", platform);
    }
    return condition.add(notIgnored(call));
}

// An upload that nobody has rated or favoured is merely new, and a skin's unfolded texture makes no slideshow.
std::optional<Row> findWhatsHot(const Call& call) {
    if (call.params.text("category") == kSkinsSection) return std::nullopt;
    Sql query = selectUploads(call.caller).add(publishedInSection(call));
    query.add("AND uploads.sticky = 0 AND uploads.heat > uploads.created_at");
    return call.db.row(query.add("ORDER BY uploads.heat DESC, uploads.id DESC LIMIT 1"));
}

Reply listSection(const Call& call, bool onlyFeatured) {
    if (call.params.text("category") == kModeratorsSection) requireModerator(call.caller);

    Sql query = selectMatching(call).add(publishedInSection(call));
    if (onlyFeatured) query.add("AND uploads.status = 'featured'");
    const Sql order = onlyFeatured ? sortOrder(call, "uploads.featured_at") : sortOrder(call);
    QJsonObject reply = listPage(call, query.add("ORDER BY uploads.sticky DESC,").add(order));

    if (Paging::of(call.params).start == 0 && call.params.textOr("searchString").isEmpty()) {
        if (const auto hot = findWhatsHot(call)) reply.insert("upotd", uploadRecord(*hot));
    }
    return reply;
}

Reply listUploadsOf(const Call& call, const Sql& whose) {
    Sql query = selectMatching(call).add("AND").add(whose);
    return listPage(call, query.add("ORDER BY uploads.user_stickied DESC,").add(sortOrder(call)));
}

Reply getFavs(const Call& call) {
    Sql query = selectMatching(call, "JOIN favorites ON favorites.upload_id = uploads.id");
    query.add("AND favorites.user_id = ?", listOwner(call).id);
    return listPage(call, query.add("ORDER BY").add(sortOrder(call, "favorites.id")));
}

Reply getHistory(const Call& call) {
    Sql query = selectMatching(call, "JOIN history ON history.upload_id = uploads.id");
    return listPage(call, query.add("AND history.user_id = ? ORDER BY history.id DESC", listOwner(call).id));
}

Reply getStream(const Call& call) {
    Sql query = selectMatching(call).add("AND").add(kIsPublished).add(notIgnored(call));
    query.add("AND uploads.user_id IN (SELECT followed_id FROM follows WHERE follower_id = ?)", listOwner(call).id);
    return listPage(call, query.add("ORDER BY").add(sortOrder(call)));
}

QJsonObject flaggedRecord(const Row& row) {
    QJsonObject record = uploadRecord(row);
    record.insert("notice", row["flag_notice"]);
    return record;
}

Reply getFlaggedUploads(const Call& call) {
    requireModerator(call.caller);
    return listPage(call, selectMatching(call).add("AND uploads.flagged ORDER BY").add(sortOrder(call)), flaggedRecord);
}

// The upload page falls back on this action for the next page of any list, so it serves them all.
Reply getSeeds(const Call& call) {
    const QString section = call.params.textOr("section");
    if (section == "favorites") return getFavs(call);
    if (section == "history") return getHistory(call);
    if (section == "stream") return getStream(call);
    if (section == "flaggeduploads") return getFlaggedUploads(call);
    if (section == "myseeds") return listUploadsOf(call, {"uploads.user_id = ?", listOwner(call).id});
    if (section == "userseeds") {
        return listUploadsOf(call, Sql("users.udid = ? AND", call.params.text("fetchUdid")).add(kIsPublished));
    }
    return listSection(call, section == "featured");
}

Reply getLatestFeatured(const Call& call) {
    // The app sends "" until it has been given a time stamp.
    const UnixTime seen = call.params.textOr("lastFeatureTimestamp").toLongLong();
    const auto featured = call.db.row(
        Sql("SELECT count(*) AS numrows, CAST(ifnull(max(featured_at), ?) AS TEXT) AS latestTimestamp FROM uploads "
            "WHERE status = 'featured' AND category = 'Seeds' AND platform = ? AND featured_at > ?",
            seen, call.params.text("platform"), seen));
    return featured.value().json();
}

// The stream shows an upload without opening its page, and so reports the view itself.
Reply incrementViews(const Call& call) {
    const auto upload = findVisibleUpload(call, call.params.integer("seedid"), call.caller);
    return upload && countView(call, call.device, *upload) ? "1" : "0";
}

}  // namespace

Subject uploadListsSubject() {
    return {.actions = {
                {"getSeeds", Access::Anyone, getSeeds, Kind::Read},
                {"getFavs", Access::Player, getFavs, Kind::Read},
                {"get_history", Access::Player, getHistory, Kind::Read},
                {"get_stream", Access::Player, getStream, Kind::Read},
                {"get_flaggedUploads", Access::Moderator, getFlaggedUploads, Kind::Read},
                {"getLatestFeatured", Access::Anyone, getLatestFeatured, Kind::Read},
                {"incrementViews", Access::Player, incrementViews},
            }};
}

}  // namespace tollundra::server
