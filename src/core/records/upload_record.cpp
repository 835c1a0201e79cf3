/*
 * Turns the server's JSON into uploads and pages of uploads. parseListPage() runs
 * parseUploadRecord() on the entries of "seeds" and on the separate "upotd", and keeps the results
 * in shared pointers. A status is read and written through one list of names, so that list and the
 * enum must keep the same order.
 */
#include "core/records/upload_record.h"

#include <cmath>

#include "protocol/json.h"
#include "protocol/pictures.h"

namespace tollundra {
namespace {

// In the order of UploadStatus.
QStringList statusNames() { return {"approved", "featured", "pending", "deleted", "reported"}; }

// The place of the word in the list is the enum's value: "pending" is at 2, which is Pending. A
// missing or unknown word gives -1 and so counts as Approved.
UploadStatus parseStatus(const QJsonValue& value) {
    const qsizetype index = statusNames().indexOf(value.toString());
    return index < 0 ? UploadStatus::Approved : static_cast<UploadStatus>(index);
}

// Any value but false marks a sponsored server.
bool parseSponsored(const QJsonValue& value) { return !value.isUndefined() && !value.isNull() && value.toBool(true); }

}  // namespace

QString nameOf(UploadStatus status) { return statusNames().at(static_cast<int>(status)); }

double UploadRecord::halfStarAverage() const {
    if (votes <= 0) return 0;
    // With 17 stars from 4 votes, 2.0 * 17 / 4 is 8.5, which rounds to 9 and halves to 4.5. The
    // 2.0 keeps the division from dropping the fraction, and the clamp holds totals that do not
    // fit together within 0 to 5.
    return std::clamp(std::round(2.0 * stars / votes) / 2, 0.0, 5.0);
}

std::optional<UploadRecord> parseUploadRecord(const QJsonObject& object) {
    const auto id = json::optionalInteger(object["id"]);
    if (!id) return std::nullopt;
    // At least one picture is assumed whatever the server says, and the members for the slideshow
    // keep their defaults.
    return UploadRecord{.id = *id,
                        .date = json::text(object["date"]),
                        .seed = json::text(object["seed"]),
                        .header = json::text(object["header"]),
                        .directions = json::text(object["directions"]),
                        .category = json::text(object["category"]),
                        .platform = json::text(object["platform"]),
                        .version = json::text(object["version"]),
                        .worldType = json::text(object["worldType"]),
                        .port = json::count(object["port"]),
                        .udid = json::text(object["udid"]),
                        .user = json::text(object["user"]),
                        .avatar = json::text(object["avatar"]),
                        .bios = json::text(object["bios"]),
                        .filename = json::text(object["filename"]),
                        .pictures = std::clamp(json::count(object["pictures"]), 1, kMostPictures),
                        .videos = json::texts(object["videos"]),
                        .votes = json::count(object["votes"]),
                        .stars = json::count(object["stars"]),
                        .views = json::count(object["views"]),
                        .favorited = json::count(object["favorited"]),
                        .skinApplied = json::count(object["skinApplied"]),
                        .status = parseStatus(object["status"]),
                        .sticky = json::flag(object["sticky"]),
                        .userStickied = json::flag(object["userStickied"]),
                        .isSponsored = parseSponsored(object["isSponsored"]),
                        .reported = json::flag(object["reported"]),
                        .flagged = json::flag(object["flagged"]),
                        .notice = json::text(object["notice"]),
                        .commentid = json::optionalInteger(object["commentid"])};
}

std::optional<ListPage> parseListPage(const QJsonObject& object) {
    // An empty list is still a page; a missing one, or a value that is not a list, is a failure.
    if (!object["seeds"].isArray()) return std::nullopt;
    ListPage page;
    page.append(json::list(object["seeds"], parseUploadRecord));
    page.loadMore = json::flag(object["loadMore"]);
    // Without "upotd", toObject() gives an empty object, which has no id, so the pointer stays
    // null.
    if (auto upotd = parseUploadRecord(object["upotd"].toObject())) {
        page.upotd = std::make_shared<UploadRecord>(std::move(*upotd));
    }
    return page;
}

}  // namespace tollundra
