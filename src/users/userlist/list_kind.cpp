/*
 * Sorts a query into one of four kinds by its section alone and words the loading and empty texts
 * by that kind. Whose list it is matters only for the empty texts of followers and followings.
 */
#include "users/userlist/list_kind.h"

#include "core/viewer.h"
#include "uploads/sections.h"

namespace tollundra::users {

UserListKind userListKindOf(const SceneProperties& query) {
    if (query.section == "following") return UserListKind::Following;
    if (query.section == "users") return UserListKind::Found;
    // A section that matches none of the names falls back to followers instead of failing.
    return query.section == uploads::section::kFlaggedUsers ? UserListKind::Flagged : UserListKind::Followers;
}

QString loadingTextOf(const SceneProperties& query) {
    switch (userListKindOf(query)) {
        case UserListKind::Found: return "Searching users";
        case UserListKind::Flagged: return "Fetching flagged users";
        case UserListKind::Following: return "Fetching users";
        case UserListKind::Followers: break;
    }
    return "Fetching followers";
}

QString emptyTextOf(const SceneProperties& query) {
    const bool isOwn = isViewer(query.fetchUdid);
    // A search string overrides the kind: a followers list searched for "bob" without a match says
    // "No users found", not that there are no followers.
    switch (query.searchString.isEmpty() ? userListKindOf(query) : UserListKind::Found) {
        case UserListKind::Found: return "No users found";
        case UserListKind::Flagged: return "No users flagged yet";
        case UserListKind::Following:
            return isOwn ? "You are not following anyone yet" : query.fetchNick + " is not following anyone yet";
        case UserListKind::Followers: break;
    }
    return isOwn ? "You have no followers yet" : query.fetchNick + " has no followers yet";
}

}  // namespace tollundra::users
