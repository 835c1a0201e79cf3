// Who can be brought into a conversation, inviting them, and kicking them.
#include "protocol/constants.h"
#include "server/dispatch/conversation_access.h"
#include "server/dispatch/named.h"
#include "server/model/social.h"

namespace tollundra::server {
namespace {

// No request tells which build a player runs, and this script only serves one.
QJsonObject contact(const User& user) {
    QJsonObject summary = userSummary(user);
    summary["version"] = kBuildNumber;
    return summary;
}

Reply getMutualFollowers(const Call& call) {
    QJsonArray reply;
    // The list is that of the player named in the request, which need not be read from call.user()
    // here.
    const User subject = found(findUser(call, call.params.player()), "player");
    for (const User& user : mutualFollowersOf(call, subject)) reply.append(contact(user));
    return reply;
}

Reply getMutualFollowersOfSpecificUsers(const Call& call) {
    // Once the others have left, the caller may be the only one.
    const QJsonObject udids = call.params.object("participants");
    // The udids are the keys of the object; its values are not looked at.
    const auto participants = udids.size() > 1 ? callerWith(call, udids.keys()) : std::vector{call.user()};
    const auto availability = [&](const User& user) {
        // Participants are sorted out first, so that the test for mutual following is left to
        // those who could still be invited. If the caller talks with B, a friend C who is mutual
        // with the caller but not with B gets "no".
        if (udids.contains(user.udid)) return "participating";
        return isMutualWithAll(call, user, participants) ? "yes" : "no";
    };
    QJsonArray reply;
    for (const User& user : mutualFollowersOf(call, call.user())) {
        QJsonObject entry = contact(user);
        entry["available"] = availability(user);
        reply.append(entry);
    }
    return reply;
}

// Null when nothing stands in the way.
const char* objectionToInviting(const Call& call, const Conversation& conversation, const User& guest) {
    // The first objection that applies is the one reported, so the order decides what the player
    // reads. Someone who is not the admin learns nothing about the guest or the size of the group.
    if (conversation.adminId != call.user().id) return "Not admin";
    if (conversation.isTicket) return "Can only invite to regular PM sessions";
    if (conversation.has(guest)) return "Already participating";
    // The guest would be one more, so a full conversation already objects: with a limit of five,
    // four present may invite and five may not.
    if (conversation.present.size() >= participantLimit(call)) return "Too many users";
    if (!isMutualWithAll(call, guest, conversation.present)) return "Not following";
    return nullptr;
}

Reply addUserToPm(const Call& call) {
    // Without a stored conversation, one is put together from the users in the request with the
    // caller as its admin. The same objections then apply to a group that is still being gathered.
    const bool exists = !namesNoConversation(call, "sessionid");
    const Conversation conversation = exists
                                          ? ownConversation(call, "sessionid")
                                          : Conversation{.adminId = call.user().id, .present = callerWithUsers(call)};
    const User guest = namedPlayer(call, "userToAdd");
    if (const char* objection = objectionToInviting(call, conversation, guest)) {
        // An objection is an ordinary reply with a status, not a Refusal, so its text takes the
        // place that "Added" has otherwise.
        return QJsonObject{{"status", objection}};
    }
    // For a conversation that does not exist yet, nothing is stored, and "Added" only means that
    // the guest may take part.
    if (exists) invite(call, conversation, call.user(), guest);
    return QJsonObject{{"status", "Added"}};
}

Reply kickUserFromPm(const Call& call) {
    if (namesNoConversation(call, "session")) return {};
    const Conversation conversation = ownConversation(call, "session");
    if (conversation.adminId != call.user().id) throw Refusal(Status::Forbidden, "only the admin kicks");
    const User target = namedPlayer(call, "user");
    if (target.id == call.user().id) throw Refusal(Status::BadRequest, "the admin cannot be kicked");
    // The size matters only if the target is present: one of three can be kicked, one of two
    // cannot, as that would leave a single participant. A target who is not present goes on to
    // kick.
    if (conversation.has(target) && conversation.present.size() <= 2) {
        throw Refusal(Status::Forbidden, "only a group can lose a participant");
    }
    kick(call, conversation, target);
    return {};
}

}  // namespace

Subject participantsSubject() {
    return {
        .actions = {
            {"get_mutual_followers", Access::PlayerByDevice, getMutualFollowers, Kind::Read},
            {"get_mutual_followers_of_specific_users", Access::Player, getMutualFollowersOfSpecificUsers, Kind::Read},
            {"addUserToPM", Access::Player, addUserToPm},
            {"kick_user_from_pm", Access::Player, kickUserFromPm},
        }};
}

}  // namespace tollundra::server
