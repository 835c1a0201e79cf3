#include "users/settings/api.h"

#include "core/network/replies.h"

namespace tollundra::users::api {
namespace {

std::optional<Renaming> parseRenaming(const QByteArray& body) {
    const auto parse = reply::oneOf<Renaming>({{"success", Renaming::Done},
                                               {"hasedited", Renaming::TooSoon},
                                               {"taken", Renaming::Taken},
                                               {"profane", Renaming::Profane},
                                               {"empty", Renaming::Empty}});
    return parse(body).value_or(Renaming::Unknown);
}

}  // namespace

void updateNickname(Owner owner, const QString& nickname, OnReply<Renaming> done, OnFailure failed) {
    creator::ask(std::move(owner), {"updateNickname", {{"nickname", nickname}}}, parseRenaming, std::move(done),
                 std::move(failed));
}

void updateUsertag(Owner owner, const QString& usertag, OnReply<Renaming> done, OnFailure failed) {
    creator::ask(std::move(owner), {"updateUsertag", {{"usertag", usertag}}}, parseRenaming, std::move(done),
                 std::move(failed));
}

void getBios(Owner owner, OnReply<QString> done) {
    creator::network_request(std::move(owner), {"getBios"}, [done = std::move(done)](const QByteArray& body) {
        if (const auto reply = json::parseObject(body)) done(json::text(reply->value("bios")));
        return true;
    });
}

void updateBios(Owner owner, const QString& bios, OnReply<bool> done, OnFailure failed) {
    const auto isUpdated = [](const QByteArray& body) { return std::optional(body.trimmed() == "Updated"); };
    creator::ask(std::move(owner), {"updateBios", {{"bios", bios}}}, isUpdated, std::move(done), std::move(failed));
}

void upload_avatar(Owner owner, const QString& code, std::function<void()> done, OnFailure failed) {
    creator::ask(
        std::move(owner), {"upload_avatar", {{"avatar", code}}}, reply::oneOf<bool>({{"Updated", true}}),
        [done = std::move(done)](bool) { done(); }, std::move(failed));
}

void updateStatusBadge(Owner owner, bool shown, std::function<void()> done, OnFailure failed) {
    const Request request{
        "updateAccountSettings", {{"field", "statusBadge"}, {"state", json::yesNo(shown)}}, {.dontCheckSession = true}};
    creator::send(std::move(owner), request, std::move(done), std::move(failed));
}

}  // namespace tollundra::users::api
