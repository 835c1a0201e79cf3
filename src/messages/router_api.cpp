#include "messages/router_api.h"

#include "core/network/replies.h"

namespace tollundra::messages::api {
namespace {

std::optional<PmLookUp> parsePmLookUp(const QByteArray& body) {
    if (body.trimmed() == "Can not access PM session") return PmRefusal::NoAccess;
    return reply::objectOrEmpty([](const QJsonObject& object) -> PmLookUp {
        if (auto session = parsePmSession(object)) return std::move(*session);
        return PmRefusal::DoesNotExist;
    })(body);
}

std::optional<UserSummary> parseUserInfo(QJsonObject user, const QString& udid) {
    user["udid"] = udid;
    return user["hasUser"] == true ? parseUserSummary(user) : std::nullopt;
}

}  // namespace

void getPmSessionBySessionid(Owner owner, const QString& sessionid, OnReply<PmLookUp> done, OnFailure failed) {
    creator::ask(std::move(owner), {"get_pm_session_by_sessionid", {{"sessionid", sessionid}}}, parsePmLookUp,
                 std::move(done), std::move(failed));
}

void getUserInfo(Owner owner, const QString& udid, OnReply<std::optional<UserSummary>> done, OnFailure failed) {
    const auto parse = [udid](const QJsonObject& user) { return std::make_optional(parseUserInfo(user, udid)); };
    creator::ask(std::move(owner), {"getUserInfo", {{"fetchUdid", udid}}}, reply::object(parse), std::move(done),
                 std::move(failed));
}

void getResolveMessageOfReport(Owner owner, const QString& reportid, OnReply<QString> done, OnFailure failed) {
    creator::ask(std::move(owner), {"get_resolveMessage_of_report", {{"reportid", reportid}}}, reply::text,
                 std::move(done), std::move(failed));
}

}  // namespace tollundra::messages::api
