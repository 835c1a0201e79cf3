/*
 * Turns operations on private conversations into named server actions, and their JSON replies into
 * this module's types. Functions that need data back pass a parser to creator::ask along with the
 * caller's callbacks; the others use creator::send. The parsers translate the server's words
 * through meaningOf, whose fallback is chosen per field and so decides how an unfamiliar word is
 * read. Requests that take a PmAddress send both its id and its users, the latter through
 * summaries.
 */
#include "messages/conversations_api.h"

#include <QDateTime>

#include "core/globals.h"
#include "core/network/replies.h"
#include "protocol/conversations.h"

namespace tollundra::messages::api {
namespace {

// The bound is inclusive: a contact at 500 has messaging, one at 499 has not.
constexpr int kFirstVersionWithMessaging = 500;

template <class Meaning>
Meaning meaningOf(const QJsonValue& word, const QMap<QString, Meaning>& meanings, Meaning otherwise) {
    // The match is exact, including case. A missing value or one that is not a string becomes an
    // empty string, which none of the tables here lists, so it gets `otherwise` just like an
    // unknown word.
    return meanings.value(word.toString(), otherwise);
}

PmMessage parseMessage(const QJsonObject& object) {
    using enum PmMessage::Type;
    // An unlisted type becomes an Alert, which counts as an event and so keeps sentAt at 0. If the
    // object yields no user, the author is an empty summary.
    PmMessage entry{
        .id = json::integer(object["id"]),
        .type = meaningOf(object["type"],
                          {{"message", Message}, {"joined", Joined}, {"left", Left}, {"kicked", Kicked}}, Alert),
        .message = json::text(object["message"]),
        .author = parseUserSummary(object).value_or(UserSummary()),
        .diff = json::count(object["diff"])};
    if (!entry.isEvent()) {
        entry.sentAt = QDateTime::fromString(json::text(object["date"]), kMessageDateFormat).toSecsSinceEpoch();
    }
    return entry;
}

// The array's last element is the conversation's state.
std::optional<PmEntries> parseEntries(const QByteArray& body) {
    const auto array = json::parseArray(body);
    if (!array) return std::nullopt;
    // An array ending in "closed" gives a closed conversation; any other last element leaves it
    // open, and so does an empty array, which has no messages either.
    return PmEntries{json::list(*array, parseMessage), !array->isEmpty() && array->last() == "closed"};
}

std::optional<Contact> parseContact(const QJsonObject& object) {
    using enum Contact::Availability;
    const auto user = parseUserSummary(object);
    // The user is the one part a contact cannot do without; an absent or unfamiliar availability
    // merely falls back to Yes.
    if (!user) return std::nullopt;
    return Contact{*user, json::number(object["version"]) >= kFirstVersionWithMessaging,
                   meaningOf(object["available"], {{"no", No}, {"participating", Participating}}, Yes)};
}

PostResult parsePostResult(const QJsonObject& object) {
    using enum PostResult::Status;
    // An unfamiliar status becomes Unknown, so it cannot pass for Sent. A reply without a session
    // id gets kNoConversation.
    return {meaningOf(object["status"],
                      {{"Sent", Sent},
                       {"Not participating", NotParticipating},
                       {"Not following", NotFollowing},
                       {"User not following", UserNotFollowing},
                       {"Ticket has been closed", TicketClosed}},
                      Unknown),
            json::text(object["sessionid"], kNoConversation)};
}

InviteResult parseInviteResult(const QJsonObject& object) {
    using enum InviteResult;
    // The fallback is the opposite of parsePostResult's: success has no word in this table, so
    // whatever is not one of the listed refusals, a missing status included, reads as Added. A
    // further refusal word needs its own row here to be told from success.
    return meaningOf(object["status"],
                     {{"Not admin", NotAdmin},
                      {"Can only invite to regular PM sessions", NotRegular},
                      {"Not following", NotFollowing},
                      {"Already participating", AlreadyParticipating},
                      {"Too many users", TooManyUsers}},
                     Added);
}

QJsonArray summaries(const std::vector<UserSummary>& users) {
    QJsonArray array;
    for (const UserSummary& user : users) {
        array.append(QJsonObject{
            {"udid", user.udid}, {"nickname", user.nickname}, {"avatar", user.avatar}, {"bios", user.bios}});
    }
    return array;
}

}  // namespace

void fetchPmSessions(Owner owner, const QString& search, PageRange range, OnReply<ConversationPage> done) {
    // The array's last element is the total.
    const auto parse = [range](const QByteArray& body) -> std::optional<ConversationPage> {
        const auto array = json::parseArray(body);
        // Even a page without conversations must carry its total, so an empty array is rejected
        // like an unreadable body.
        if (!array || array->isEmpty()) return std::nullopt;
        ConversationPage page;
        page.append(json::list(*array, parsePmSession));
        page.total = json::count(array->last());
        // More remain while the total exceeds the start plus the records received. With a total of
        // 45, a start of 20 and 20 records, 45 > 40 gives true; a start of 40 with 5 records gives
        // 45 > 45, false.
        page.loadMore = page.total > range.start + std::ssize(page.records);
        return page;
    };
    const QJsonObject params{{"searchString", search}, {"start", range.start}, {"pop", range.pop}};
    creator::ask(std::move(owner), {"fetch_pm_sessions", params}, parse, std::move(done));
}

void deletePmSession(const PmSession& session) {
    // Without an owner or callback, the caller is not told how the deletion went.
    creator::send({"delete_pm_session",
                   {{"nickname", globals().nickname},
                    {"session", session.sessionid},
                    {"rowid", session.rowid.json()},
                    {"type", session.sessionType}}});
}

void getPmSession(Owner owner, const Picks& picks, OnReply<PmSession> done, OnFailure failed) {
    // Each set becomes an object whose keys are the ids: picks of A with {B, C} are sent as {"A":
    // {"B": "yes", "C": "yes"}}. A picked user without mutual followers keeps an empty object and
    // is still sent.
    QJsonObject users;
    for (const auto& [udid, followers] : picks.asKeyValueRange()) {
        QJsonObject mutuals;
        for (const QString& follower : followers) mutuals[follower] = "yes";
        users[udid] = mutuals;
    }
    creator::ask(std::move(owner), {"get_pm_session", {{"users", users}}}, reply::object(parsePmSession),
                 std::move(done), std::move(failed));
}

void getMessages(Owner owner, const PmAddress& address, PageRange range, OnReply<PmEntries> done) {
    const QJsonObject params{{"session", address.sessionid},
                             {"users", summaries(address.users)},
                             {"start", range.start},
                             {"pop", range.pop}};
    creator::ask(std::move(owner), {"get_messages", params}, parseEntries, std::move(done));
}

void getNewMessages(Owner owner, const QString& sessionid, qint64 lastMsgId, OnReply<PmEntries> done) {
    const QJsonObject params{{"lastMsgId", lastMsgId}, {"session", sessionid}};
    creator::ask(std::move(owner), {"get_new_messages", params, {.showErrorMsg = false}}, parseEntries,
                 std::move(done));
}

void postMessage(Owner owner, const PmAddress& address, PageRange range, const QString& text,
                 OnReply<PostResult> done) {
    // The id travels as "sessionid" here but as "session" in getMessages and getNewMessages. The
    // key belongs to the individual action, so it cannot be copied from one request to another.
    const QJsonObject params{{"sessionid", address.sessionid},    {"nickname", globals().nickname}, {"message", text},
                             {"users", summaries(address.users)}, {"start", range.start},           {"pop", range.pop}};
    creator::ask(std::move(owner), {"postmessage", params}, reply::object(parsePostResult), std::move(done));
}

void togglePmNotification(Owner owner, const QString& sessionid, bool on, std::function<void()> done) {
    creator::send(std::move(owner), {"toggle_pm_notification", {{"session", sessionid}, {"toggle", json::yesNo(on)}}},
                  std::move(done));
}

void updatePmSession(Owner owner, const QString& sessionid, const QString& name, std::function<void()> done) {
    creator::send(std::move(owner), {"updatePMSession", {{"sessionName", name}, {"sessionid", sessionid}}},
                  std::move(done));
}

void getMutualFollowers(Owner owner, const QString& udid, OnReply<std::vector<Contact>> done, OnFailure failed) {
    creator::ask(std::move(owner), {"get_mutual_followers", {{"udid", udid}}}, reply::list(parseContact),
                 std::move(done), std::move(failed));
}

void getMutualFollowersOfSpecificUsers(Owner owner, const std::vector<UserSummary>& others,
                                       OnReply<std::vector<Contact>> done) {
    // The object serves as a set of ids. The user's own is put in first, since `others` need not
    // contain it, and a repeated id falls on the same key.
    QJsonObject participants{{globals().udid, true}};
    for (const UserSummary& user : others) participants[user.udid] = true;
    creator::ask(std::move(owner), {"get_mutual_followers_of_specific_users", {{"participants", participants}}},
                 reply::list(parseContact), std::move(done));
}

void addUserToPm(Owner owner, const PmAddress& address, const QString& udid, OnReply<InviteResult> done) {
    const QJsonObject params{
        {"sessionid", address.sessionid}, {"userToAdd", udid}, {"users", summaries(address.users)}};
    creator::ask(std::move(owner), {"addUserToPM", params}, reply::object(parseInviteResult), std::move(done));
}

void kickUserFromPm(Owner owner, const PmAddress& address, const UserSummary& user, std::function<void()> done) {
    const QJsonObject params{{"nickname", user.nickname},
                             {"session", address.sessionid},
                             {"users", summaries(address.users)},
                             {"user", user.udid}};
    creator::send(std::move(owner), {"kick_user_from_pm", params}, std::move(done));
}

}  // namespace tollundra::messages::api
