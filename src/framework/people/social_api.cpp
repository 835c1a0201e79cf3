/*
 * Sends the two toggling requests about a user and translates the server's one-word replies into a
 * FollowState or a bool.
 */
#include "framework/people/social_api.h"

#include "core/globals.h"
#include "core/network/replies.h"

namespace tollundra::api {

void user_subscribe(const Owner& owner, const QString& udid, OnReply<FollowState> done) {
    using enum FollowState;
    creator::ask(owner, {"user_subscribe", {{"prem_udid", udid}, {"nickname", globals().nickname}}},
                 reply::wordOr(Unknown, {{"Subscribed", Following}, {"Unsubscribed", NotFollowing}}), std::move(done));
}

void flagUser(const Owner& owner, const UserSummary& user, const std::optional<QString>& notice, OnReply<bool> done,
              OnFailure failed, std::function<void()> onOtherReply) {
    Request request{"flagUser", {{"flaggedUdid", user.udid}, {"flaggedNick", user.nickname}}};
    // Without a notice the parameter is left out, whereas an empty one is sent as it is.
    if (notice) request.params["notice"] = *notice;
    const auto accept = [done = std::move(done), onOtherReply = std::move(onOtherReply)](const QByteArray& body) {
        const auto isFlagged = reply::oneOf<bool>({{"Flagged", true}, {"Unflagged", false}})(body);
        // This tests whether the word was recognised, not its meaning: "Unflagged" holds false and
        // so calls done(false), while another word goes to onOtherReply.
        isFlagged ? done(*isFlagged) : onOtherReply();
        return true;
    };
    creator::network_request(owner, request, accept, std::move(failed));
}

}  // namespace tollundra::api
