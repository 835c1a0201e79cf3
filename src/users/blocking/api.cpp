/*
 * Fetches, searches and saves the lists of blocked and ignored users. Each user keeps the record
 * as it was received, and saving sends that record back with only the status and scope fields
 * rewritten, so fields that this code does not read survive the round trip.
 */
#include "users/blocking/api.h"

#include "core/network/replies.h"

namespace tollundra::users::api {
namespace {

using Status = RestrictionList::Status;

// The last word covers every status but Added and Removed, as blocking has no word for a changed
// scope.
QString blockWord(Status status) {
    if (status == Status::Added) return "blocked";
    return status == Status::Removed ? "unblocked" : "blockedfrombefore";
}

QString ignoreWord(Status status) {
    if (status == Status::Added) return "ignored";
    if (status == Status::Rescoped) return "updateignored";
    return status == Status::Removed ? "unignored" : "ignoredfrombefore";
}

// `type` is the status in one list, and the scope in the other.
QJsonObject toJson(Restriction kind, const RestrictionList::Entry& entry) {
    // A copy of the received record. An ignored user with a changed scope goes out with the new
    // scope as "type" and "updateignored" as "status".
    QJsonObject record = entry.user.record;
    if (kind == Restriction::Block) {
        record["type"] = blockWord(entry.status);
    } else {
        record["type"] = entry.user.scope;
        record["status"] = ignoreWord(entry.status);
    }
    return record;
}

}  // namespace

RestrictedUser parseRestrictedUser(const QJsonObject& record) {
    // The id may come as "id" or "userid". Without a "type", the scope is the default one of
    // RestrictedUser.
    return {.id = json::text(record["id"], json::text(record["userid"])),
            .udid = json::text(record["udid"]),
            .nickname = json::text(record["nickname"]),
            .avatar = json::text(record["avatar"]),
            .scope = json::text(record["type"], RestrictedUser().scope),
            .record = record};
}

void fetchRestricted(Owner owner, Restriction kind, OnReply<std::vector<RestrictedUser>> done) {
    creator::ask(std::move(owner), {kind == Restriction::Block ? "fetch_blocked_users" : "fetch_ignored_users"},
                 reply::list(parseRestrictedUser), std::move(done));
}

// A user found here is ignored for comments when added, whatever the search says of them.
void get_users_to_block_or_ignore(Owner owner, const QString& searchString, OnReply<std::vector<RestrictedUser>> done) {
    const auto parseFound = [](const QJsonObject& record) {
        RestrictedUser user = parseRestrictedUser(record);
        // The kept record may still hold another "type", but toJson() overwrites it for both
        // kinds.
        user.scope = RestrictedUser().scope;
        return user;
    };
    creator::ask(std::move(owner), {"get_users_to_block_or_ignore", {{"searchString", searchString}}},
                 reply::list(parseFound), std::move(done));
}

void saveRestricted(Owner owner, Restriction kind, const RestrictionList& list, std::function<void()> done,
                    OnFailure failed) {
    QJsonArray entries;
    // Sends every entry that the list gives, unchanged ones too, each with the word for its
    // status.
    for (const auto& entry : list.entries()) entries.append(toJson(kind, entry));
    const Request request = kind == Restriction::Block ? Request{"blockusers", {{"blockedusers", entries}}}
                                                       : Request{"ignoreusers", {{"ignoredusers", entries}}};
    creator::send(std::move(owner), request, std::move(done), std::move(failed));
}

}  // namespace tollundra::users::api
