/*
 * Turns what the upload page wants to do into requests, and the replies into typed results. Most
 * functions collect the keys of one server action, send them with creator::ask and name a parser
 * for the answer; deleting only reports that it is done, and the channel's picture comes from the
 * video feed by a plain GET. The owner and the callbacks are moved into the request, and the
 * functions keep no state between calls. The action names, keys and answer words must match those
 * of the server's upload page.
 */
#include "uploadpage/api.h"

#include "core/network/replies.h"
#include "core/records/video_feed.h"
#include "platform/device/build_settings.h"
#include "protocol/escaping.h"

namespace tollundra::uploadpage::api {
namespace {

// The server sends "Has not rated" in place of a number when the viewer has given no stars, so
// only a count above zero becomes a rating. hasMoved compares the place in the reply with the one
// in the record the page was opened with; a difference in section, platform or version is enough.
UploadViewerState parseViewerState(const QJsonObject& object, const UploadRecord& upload) {
    const int stars = json::count(object["rating"]);
    return {.rating = stars > 0 ? std::optional(stars) : std::nullopt,
            .isFavorited = json::flag(object["isFavorited"]),
            .isSubscribed = json::flag(object["isSubscribed"]),
            .serverInfo = parseServerInfo(object["serverInfo"], upload.platform),
            .hasMoved = json::text(object["category"]) != upload.category ||
                        json::text(object["platform"]) != upload.platform ||
                        json::text(object["version"]) != upload.version,
            .flagged = json::flag(object["flagged"])};
}

// A body that cannot be converted gives no result. The address lies under "entry",
// "media$thumbnail" and "url", as a plain string without the "$t" wrapping.
std::optional<QString> parseChannelPicture(const QByteArray& body) {
    const auto feed = assembleVideo::convert(body);
    if (!feed) return std::nullopt;
    return json::optionalText(feed->value("entry")["media$thumbnail"]["url"]);
}

}  // namespace

void getUserUploadData(Owner owner, const UploadPageRecord& record, OnReply<UploadViewerState> done) {
    const UploadRecord& upload = *record.upload;
    QJsonObject keys{{"seedid", record.id.json()},  {"seed", upload.seed},         {"category", upload.category},
                     {"platform", upload.platform}, {"isFlagged", upload.flagged}, {"uploaderUdid", upload.udid}};
    // A video has no status to send, and a port of 0 means that there is none, so these keys are
    // left out.
    if (!record.video) keys.insert("status", nameOf(upload.status));
    if (upload.port != 0) keys.insert("port", upload.port);
    // The lambda holds its own copy of the upload, because the reply comes after this function has
    // returned and the caller's record may be gone by then.
    const auto parse = [upload](const QJsonObject& object) { return parseViewerState(object, upload); };
    creator::ask(std::move(owner), {"getUserUploadData", keys}, reply::object(parse), std::move(done));
}

// Only "Blocked" has a meaning of its own; another word, such as the server's "Rated", counts as
// stored.
void rate(Owner owner, const UploadPageRecord& page, int stars, OnReply<Rating> done, OnFailure failed) {
    const UploadRecord& upload = *page.upload;
    const QJsonObject keys{{"seedid", page.id.json()},    {"rating", stars},
                           {"seed_udid", upload.udid},    {"seed", upload.seed},
                           {"platform", upload.platform}, {"status", nameOf(upload.status)}};
    creator::ask(std::move(owner), {"rate", keys}, reply::wordOr(Rating::Stored, {{"Blocked", Rating::Blocked}}),
                 std::move(done), std::move(failed));
}

// The server answers "1" when it has counted the use and "0" when the upload is not a skin.
void exportedSkin(Owner owner, const WireId& id, OnReply<bool> done) {
    creator::ask(std::move(owner), {"exportedSkin", {{"seedid", id.json()}}}, reply::wordOr(false, {{"1", true}}),
                 std::move(done));
}

// The server switches the state by itself, so the request does not say which one is wanted, and
// the page has to take the new state from the answer. An unexpected word becomes Unknown instead
// of a guess.
void stickyUpload(Owner owner, const WireId& id, OnReply<Stickiness> done, OnFailure failed) {
    using enum Stickiness;
    creator::ask(std::move(owner), {"stickyUpload", {{"seedid", id.json()}}},
                 reply::wordOr(Unknown, {{"Stickied", Stickied}, {"Unstickied", Unstickied}}), std::move(done),
                 std::move(failed));
}

// The title travels as "seed" and the description as "directions". The platform and section come
// from the page's record, since an edit can change only the version of the place.
void edit_seed(Owner owner, const UploadPageRecord& page, const UploadEdit& edit, OnReply<EditOutcome> done,
               OnFailure failed) {
    using enum EditOutcome;
    const UploadRecord& upload = *page.upload;
    const QJsonObject keys{{"seedid", page.id.json()},    {"seed", edit.seed},
                           {"version", edit.version},     {"directions", edit.directions},
                           {"platform", upload.platform}, {"category", upload.category}};
    creator::ask(std::move(owner), {"edit_seed", keys}, reply::wordOr(Unknown, {{"Edited", Edited}, {"Taken", Taken}}),
                 std::move(done), std::move(failed));
}

void delete_seed(Owner owner, const WireId& id, std::function<void()> done, OnFailure failed) {
    creator::send(std::move(owner), {"delete_seed", {{"seedid", id.json()}}}, std::move(done), std::move(failed));
}

// The channel's name is escaped so that a slash, question mark or ampersand in it cannot end the
// path or start a parameter.
void getChannelPicture(Owner owner, const QString& channelname, OnReply<QString> done, OnFailure failed) {
    const QString address = buildSettings().videoFeedRoot + "feeds/api/users/" + urlEscape(channelname) +
                            "?fields=yt:username,media:thumbnail&alt=json-in-script&format=5";
    creator::ask(std::move(owner), Request::get(address), parseChannelPicture, std::move(done), std::move(failed));
}

}  // namespace tollundra::uploadpage::api
