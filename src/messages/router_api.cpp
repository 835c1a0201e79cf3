#include "messages/router_api.h"

#include "core/network/replies.h"

namespace tollundra::messages::api {
namespace {

QJsonObject objectIn(const QByteArray& body) { return json::parseObject(body).value_or(QJsonObject()); }

std::optional<PmLookUp> parsePmLookUp(const QByteArray& body) {
    if (body.trimmed() == "Can not access PM session") return PmRefusal::NoAccess;
    if (auto session = parsePmSession(objectIn(body))) return std::move(*session);
    return PmRefusal::DoesNotExist;
}

}  // namespace

void getPmSessionBySessionid(Owner owner, const QString& sessionid, OnReply<PmLookUp> done, OnFailure failed) {
    creator::ask(std::move(owner), {"get_pm_session_by_sessionid", {{"sessionid", sessionid}}}, parsePmLookUp,
                 std::move(done), std::move(failed));
}

void getUserInfo(Owner owner, const QString& udid, OnReply<std::optional<UserSummary>> done, OnFailure failed) {
    const auto accept = [udid, done = std::move(done)](const QByteArray& body) {
        QJsonObject user = objectIn(body);
        user["udid"] = udid;
        done(user["hasUser"] == true ? parseUserSummary(user) : std::nullopt);
        return true;
    };
    creator::network_request(std::move(owner), {"getUserInfo", {{"fetchUdid", udid}}}, accept, std::move(failed));
}

void getResolveMessageOfReport(Owner owner, const QString& reportid, OnReply<QString> done, OnFailure failed) {
    creator::ask(std::move(owner), {"get_resolveMessage_of_report", {{"reportid", reportid}}}, reply::text,
                 std::move(done), std::move(failed));
}

}  // namespace tollundra::messages::api
