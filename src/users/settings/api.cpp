/*
 * Sends changes of the account to the server and turns its replies into values for the callers.
 * Each request names an action with its parameters and brings along a reader for the answer; the
 * two renamings share one reader. updateStatusBadge() stands apart, as it takes no callbacks.
 */
#include "users/settings/api.h"

#include "core/network/replies.h"

namespace tollundra::users::api {
namespace {

// Turns the server's word into an outcome, for example "taken" into Taken. Other words become
// Unknown, which IdentityRow::send() passes over without an alert, so a new refusal needs an entry
// here before the user can hear of it.
auto renamingWords() {
    using enum Renaming;
    return reply::wordOr(
        Unknown, {{"success", Done}, {"hasedited", TooSoon}, {"taken", Taken}, {"profane", Profane}, {"empty", Empty}});
}

}  // namespace

void updateNickname(Owner owner, const QString& nickname, OnReply<Renaming> done, OnFailure failed) {
    creator::ask(std::move(owner), {"updateNickname", {{"nickname", nickname}}}, renamingWords(), std::move(done),
                 std::move(failed));
}

void updateUsertag(Owner owner, const QString& usertag, OnReply<Renaming> done, OnFailure failed) {
    creator::ask(std::move(owner), {"updateUsertag", {{"usertag", usertag}}}, renamingWords(), std::move(done),
                 std::move(failed));
}

void getBios(Owner owner, OnReply<QString> done) {
    const auto parse = [](const QJsonObject& reply) { return json::text(reply["bios"]); };
    creator::ask(std::move(owner), {"getBios"}, reply::objectIfAny(parse), reply::ifGiven(std::move(done)));
}

void updateBios(Owner owner, const QString& bios, OnReply<bool> done, OnFailure failed) {
    creator::ask(std::move(owner), {"updateBios", {{"bios", bios}}}, reply::says("Updated"), std::move(done),
                 std::move(failed));
}

void upload_avatar(Owner owner, const QString& code, std::function<void()> done, OnFailure failed) {
    // The table's only entry yields true, so the bool carries no news and is dropped to fit a
    // `done` without parameters.
    creator::ask(
        std::move(owner), {"upload_avatar", {{"avatar", code}}}, reply::oneOf<bool>({{"Updated", true}}),
        [done = std::move(done)](bool) { done(); }, std::move(failed));
}

void updateStatusBadge(bool shown) {
    creator::send({"updateAccountSettings", {{"field", "statusBadge"}, {"state", json::yesNo(shown)}}});
}

}  // namespace tollundra::users::api
