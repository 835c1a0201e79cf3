/*
 * Each function here builds one request, from an action name, its keys and its options, and hands
 * it to the network layer. ask() is used where the reply carries data, together with a parser that
 * turns it into a record for `done`; send() is used where only success or failure counts. Log-in
 * and push share the action addUser and the keys from userKeys(), told apart by "type". The
 * edition and device facts are read at the time of the call.
 */
#include "app/api.h"

#include "core/edition.h"
#include "core/network/replies.h"
#include "core/text/cuts.h"
#include "platform/device/device_facts.h"
#include "protocol/profile_limits.h"

namespace tollundra::api {
namespace {

QString isPro() { return json::yesNo(creator::getAppType()); }

// `type` is "gamecenter" for a log-in and "push" for a token. The token goes along in both cases,
// as globals() has it at that moment.
QJsonObject userKeys(const QString& type, const Account& account) {
    return {{"type", type},
            {"pro", isPro()},
            {"appstore", deviceFacts().appstore},
            {"pushtoken", globals().pushtoken},
            {"udid", account.udid},
            // The server keeps no longer a name, and would refuse the whole log-in for it.
            {"gcNickname", cutToBytes(account.gcNickname, kMostLinkedNameBytes)},
            {"nickname", account.nickname},
            {"usertag", account.usertag}};
}

std::optional<Registration> parseRegistration(const QByteArray& body) {
    // This reply is plain text, not JSON, so it must be caught before the object parser sees it.
    // It is a valid answer, with isRegistered false, whereas nullopt means that the reply could
    // not be understood.
    if (body.trimmed() == "not registered") return Registration{};
    return reply::object([](const QJsonObject& names) -> std::optional<Registration> {
        const auto nickname = json::optionalText(names["nickname"]);
        // A registered player must have a nickname; a missing usertag is accepted.
        if (!nickname) return std::nullopt;
        return Registration{.isRegistered = true, .nickname = *nickname, .usertag = json::text(names["usertag"])};
    })(body);
}

// Who the player is comes from the account that was sent, the rest from the reply. The linked name
// is thus kept at full length here, although userKeys() cuts it for the server.
OwnUser parseOwnUser(const Account& account, const QJsonObject& reply) {
    return {.gamecenter = true,
            .udid = account.udid,
            .nickname = account.nickname,
            .usertag = account.usertag,
            .avatar_code = json::text(reply["avatar"]),
            .userbios = json::text(reply["bios"]),
            .uploadsAmount = json::count(reply["uploadsAmount"]),
            .moderator = json::flag(reply["moderator"]),
            .accountSettings = {.statusBadge = json::optionalFlag(reply["accountSettings"]["statusBadge"])},
            .gamecenterNickname = account.gcNickname};
}

}  // namespace

void getAppInfo(Owner owner, OnReply<AppInfo> done) {
    const FailureMessage failure{"Internet error",
                                 "There seems to be an issue fetching content from the server, if this error is "
                                 "consistent check your connection or try again in a few minutes."};
    const QJsonObject keys{{"environment", deviceFacts().environment}, {"pro", isPro()}, {"os", deviceFacts().os}};
    creator::ask(std::move(owner), {"getAppInfo", keys, {.failmsg = failure}}, reply::object(parseAppInfo),
                 std::move(done));
}

void checkIfRegistered(Owner owner, const QString& udid, OnReply<Registration> done) {
    creator::ask(std::move(owner), {"checkIfRegistered", {{"udid", udid}}, {.dontCheckSession = true}},
                 parseRegistration, std::move(done));
}

void addUser(Owner owner, const Account& account, OnReply<OwnUser> done) {
    // bind_front() stores a copy of the account, which the parser needs when the reply comes and
    // the caller's may be gone.
    creator::ask(std::move(owner), {"addUser", userKeys("gamecenter", account), {.dontCheckSession = true}},
                 reply::object(std::bind_front(parseOwnUser, account)), std::move(done));
}

void addPushToken() {
    const OwnUser& user = globals();
    // The braces fill Account by position: udid, gcNickname, nickname, usertag. All four are
    // QStrings, so a change of order in the struct would still compile and send the names under
    // the wrong keys.
    creator::send({"addUser", userKeys("push", {user.udid, user.gamecenterNickname, user.nickname, user.usertag})});
}

void addFUser(Owner owner, const QString& nickname, std::function<void()> done, OnFailure failed) {
    creator::send(std::move(owner),
                  {"addFUser", {{"nickname", nickname}, {"pro", isPro()}}, {.dontCheckSession = true}}, std::move(done),
                  std::move(failed));
}

// Runs in the background with nobody waiting for it, so a failure shows no message.
void updateActivity() { creator::send({"updateActivity", {}, {.showErrorMsg = false}}); }

void getUserByUsertag(Owner owner, const QString& usertag, OnReply<std::vector<UserSummary>> done, OnFailure failed) {
    creator::ask(std::move(owner), {"getUserByUsertag", {{"usertag", usertag}}}, reply::list(parseUserSummary),
                 std::move(done), std::move(failed));
}

}  // namespace tollundra::api
