/*
 * Fetches one page of a user list from the server. The scene's properties decide which kind of
 * list it is, the kind decides the action, and parsePage() reads the users out of the reply.
 */
#include "users/userlist/api.h"

#include "core/network/page_reply.h"
#include "core/network/replies.h"
#include "users/userlist/list_kind.h"

namespace tollundra::users::api {
namespace {

const char* actionOf(UserListKind kind) {
    switch (kind) {
        case UserListKind::Following: return "get_followings";
        case UserListKind::Found: return "get_users";
        case UserListKind::Flagged: return "get_flaggedUsers";
        // Followers leaves the switch for the return below, which also gives the function a result
        // for a value outside the enum.
        case UserListKind::Followers: break;
    }
    return "get_followers";
}

std::optional<UserPage> parsePage(const QJsonObject& reply) {
    return reply::pageIn<UserPage>(reply, "users", parseListedUser);
}

}  // namespace

void getUserPage(const Owner& owner, const SceneProperties& query, PageRange range, OnReply<UserPage> done) {
    // The same four parameters go with each action, whichever kind of list is asked for.
    const QJsonObject params{{"searchString", query.searchString},
                             {"fetchUdid", query.fetchUdid},
                             {"start", range.start},
                             {"pop", range.pop}};
    creator::ask(owner, {actionOf(userListKindOf(query)), params}, reply::object(parsePage), std::move(done));
}

}  // namespace tollundra::users::api
