/*
 * Turns the profile screen's calls into server requests and the replies into typed values. Most
 * actions hand a parser or a word test to creator::ask, which leads to the caller's callback; two
 * only send, and the picture upload goes by its own route. The action names, parameter names and
 * reply words belong to the protocol and must keep their exact spelling and case.
 */
#include "users/profile/api.h"

#include <QRegularExpression>

#include "core/app_data.h"
#include "core/edition.h"
#include "core/network/picture_post.h"
#include "core/network/replies.h"
#include "platform/device/build_settings.h"
#include "protocol/constants.h"

namespace tollundra::users::api {
namespace {

Request about(const QString& action, const QString& udid) { return {action, {{"fetchUdid", udid}}}; }

// A missing or unfamiliar value counts as no ban.
Ban parseBan(const QJsonValue& value) {
    if (value == "regular") return Ban::Regular;
    return value == "ghost" ? Ban::Ghost : Ban::None;
}

FollowState parseFollowState(const QJsonValue& value) {
    // Three outcomes are kept apart: without a flag the state is Unknown, not "not following".
    const std::optional<bool> isFollowing = json::optionalFlag(value);
    return isFollowing ? followStateOf(*isFollowing) : FollowState::Unknown;
}

ProfileStats parseStats(const QJsonObject& reply) {
    return {.followers = json::optionalInteger(reply["followers"]),
            .following = json::optionalInteger(reply["following"]),
            .notifications = json::optionalInteger(reply["notifications"]),
            .favorites = json::optionalInteger(reply["favorites"]),
            .uploads = json::optionalInteger(reply["uploads"]),
            .highscores = json::optionalInteger(reply["highscores"]),
            .status = json::optionalNumber(reply["status"]),
            .usertag = json::text(reply["usertag"]),
            .isFollowing = parseFollowState(reply["isFollowing"]),
            .bn = parseBan(reply["bn"])};
}

std::optional<PmPermission> parsePmPermission(const QByteArray& body) {
    // Refusals come as bare words, not JSON, so they are tested before the body is read as an
    // object. Each is returned as a value, which makes it an answer and not a parsing failure.
    if (body.trimmed() == "notFollowing") return PmRefusal::NotFollowing;
    if (body.trimmed() == "notLatestVersion") return PmRefusal::NotLatestVersion;
    return reply::object(parsePmSession)(body);
}

std::optional<ProfilePicture> parsePicture(const QJsonObject& reply) {
    // The pattern must cover the whole id, because the id becomes part of a path: a single "/" or
    // "." makes it unfit.
    static const QRegularExpression kId(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]+"));
    // Splits the start of a date such as "2016-03-09T10:00" into "2016" and "03-09"; the rest is
    // ignored.
    static const QRegularExpression kDate("^([0-9]{4})-([0-9]{2}-[0-9]{2})");
    const QString id = json::text(reply["pictureid"]);
    const QRegularExpressionMatch date = kDate.match(json::text(reply["changeDate"]));
    if (!json::flag(reply["hasImage"]) || !kId.match(id).hasMatch() || !date.hasMatch()) return std::nullopt;

    // With that date and the id "ab_1" the path is "2016/03-09/ab_1.jpg".
    const QString path = QString("%1/%2/%3.jpg").arg(date.captured(1), date.captured(2), id);
    return ProfilePicture{id, creator::getSite() + kProfilePicturesFolder + path, reply["status"] == "pending"};
}

}  // namespace

void get_profile_stats(const Owner& owner, const QString& udid, OnReply<ProfileStats> done) {
    creator::ask(owner, {"get_profile_stats", {{"fetchUdid", udid}, {"lastNotif", appdata().last_notif}}},
                 reply::object(parseStats), std::move(done));
}

void check_if_following(const Owner& owner, const QString& udid, OnReply<PmPermission> done, OnFailure failed) {
    creator::ask(owner, about("check_if_following", udid), parsePmPermission, std::move(done), std::move(failed));
}

void getProfilePicture(const Owner& owner, const QString& udid,
                       std::function<void(const std::optional<ProfilePicture>&)> done) {
    // The picture is parsed in the callback and not by the parser, because an empty result means
    // "no picture" here and has to reach the caller.
    creator::ask(owner, about("getProfilePicture", udid), json::parseObject,
                 [done = std::move(done)](const QJsonObject& reply) {
                     if (json::optionalFlag(reply["hasImage"]).has_value()) done(parsePicture(reply));
                 });
}

void uploadProfilePicture(const Owner& owner, const File& jpeg, std::function<void(bool)> done) {
    // Success means that some reply came; its content is not looked at.
    postPicture(owner, {buildSettings().profilePictureUploadUrl, buildSettings().profilePictureUploadKey, jpeg},
                [done = std::move(done)](const std::optional<QByteArray>& reply) { done(reply.has_value()); });
}

void deleteprofilepicture(const Owner& owner, std::function<void()> done) {
    creator::send(owner, {"deleteprofilepicture"}, std::move(done));
}

void check_if_user_flagged(const Owner& owner, const QString& udid, OnReply<bool> done) {
    creator::ask(owner, about("check_if_user_flagged", udid), reply::says("Flagged"), std::move(done));
}

void reportProfilePicture(const Owner& owner, const QString& pictureid, OnReply<PictureReport> done) {
    using enum PictureReport;
    // The same action makes a report and takes it back, so the reply's word tells which happened.
    // Any other word gives Unknown.
    creator::ask(owner, {"reportProfilePicture", {{"pictureid", pictureid}}},
                 reply::wordOr(Unknown, {{"reported", Made}, {"unreported", Withdrawn}}), std::move(done));
}

void reportUsertag(const Owner& owner, const QString& udid, OnReply<bool> done, OnFailure failed) {
    creator::ask(owner, about("reportUsertag", udid), reply::says("Reported"), std::move(done), std::move(failed));
}

void reportBios(const Owner& owner, const QString& udid, OnReply<bool> done, OnFailure failed) {
    // The expected word is in lower case here, but capitalised for a usertag.
    creator::ask(owner, about("reportBios", udid), reply::says("reported"), std::move(done), std::move(failed));
}

void report_linked_account(const Owner& owner, const QString& udid, const QString& kind, const QString& name,
                           std::function<void()> done) {
    // The kind is the word that the chip was made with, such as "psn", and goes out beside the
    // name that the chip holds.
    creator::send(owner, {"report_linked_account", {{"fetchUdid", udid}, {"linkaccid", kind}, {"linkaccname", name}}},
                  std::move(done));
}

}  // namespace tollundra::users::api
