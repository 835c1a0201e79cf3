/*
 * Settles whom a request about conversations may concern. ownConversation checks the caller
 * against a conversation, while callerWithUsers collects ids from the request and hands them to
 * callerWith, which builds the list of players with the caller in front.
 */
#include "server/dispatch/conversation_access.h"

#include "protocol/conversations.h"
#include "protocol/json.h"

namespace tollundra::server {

bool namesNoConversation(const Call& call, const char* key) { return call.params.text(key) == kNoConversation; }

Conversation ownConversation(const Call& call, const char* key) {
    auto conversation = findConversation(call, call.params.integer(key));
    if (!conversation || !conversation->has(call.user())) throw Refusal(Status::Forbidden, "not a participant");
    return *std::move(conversation);
}

size_t participantLimit(const Call& call) {
    constexpr int kDefaultLimit = 10;
    return json::count(call.content.settings().app["pm_amount_limit"], kDefaultLimit);
}

std::vector<User> callerWith(const Call& call, const QStringList& udids) {
    QStringList others = udids;
    // Repeats and the caller go before the count, so that neither takes up a place.
    others.removeDuplicates();
    others.removeAll(call.user().udid);
    if (others.isEmpty()) throw Refusal(Status::BadRequest, "nobody to talk to");
    // The limit includes the caller, who is not in this list: with a limit of 10, nine others pass
    // and ten are refused.
    if (std::cmp_greater_equal(others.size(), participantLimit(call))) {
        throw Refusal(Status::BadRequest, "too many participants");
    }
    std::vector<User> players{call.user()};
    for (const QString& udid : std::as_const(others)) players.push_back(found(findUser(call, udid), "player"));
    return players;
}

std::vector<User> callerWithUsers(const Call& call) {
    QStringList udids;
    const QJsonArray summaries = call.params.array("users");
    for (const auto& summary : summaries) udids.append(summary[u"udid"].toString());
    return callerWith(call, udids);
}

}  // namespace tollundra::server
