/*
 * Sends the name checks and turns the server's answers into verdicts. The check made while typing
 * passes the server's word through as text, whereas the two checks made on submitting are parsed
 * into NameVerdict. All three requests are built by onAnyScreen, so they share the option that
 * leaves out the session check.
 */
#include "users/names/api.h"

#include "core/network/replies.h"

namespace tollundra::users::api {
namespace {

Request onAnyScreen(const QString& action, const QJsonObject& params) {
    return {action, params, {.dontCheckSession = true}};
}

// An unfamiliar word becomes Unknown, so a new kind of refusal is not mistaken for acceptance.
NameVerdict refusalNamed(const QString& word) {
    if (word == "taken") return NameVerdict::Taken;
    if (word == "profane") return NameVerdict::Profane;
    return word == "empty" ? NameVerdict::Empty : NameVerdict::Unknown;
}

CheckedNames parseCheckedNames(const QJsonObject& names) {
    const auto verdict = [](const QJsonValue& error) {
        // Acceptance is the JSON value false. The string "taken" gives Taken; a missing key or the
        // value true has no text and so gives Unknown.
        return error == false ? NameVerdict::Accepted : refusalNamed(error.toString());
    };
    return CheckedNames{verdict(names["nickError"]), verdict(names["tagError"]), json::text(names["nickname"]),
                        json::text(names["usertag"])};
}

// Every body yields a verdict, never nullopt. The match is exact: "success" is accepted, while
// "Success" ends up as Unknown.
std::optional<NameVerdict> parseVerdict(const QByteArray& body) {
    return body == "success" ? NameVerdict::Accepted : refusalNamed(QString::fromUtf8(body));
}

}  // namespace

// The kind decides both the action and the name of its parameter, which have to change together.
void checkIfTaken(Owner owner, NameKind kind, const QString& name, OnReply<QString> done, OnFailure failed) {
    const Request request = kind == NameKind::Username ? onAnyScreen("checkIfUsernameIsTaken", {{"nickname", name}})
                                                       : onAnyScreen("checkIfUsertagIsTaken", {{"usertag", name}});
    creator::ask(std::move(owner), request, reply::text, std::move(done), std::move(failed));
}

void checkNicknameUsertagErrors(Owner owner, const QString& nickname, const QString& usertag,
                                OnReply<CheckedNames> done, OnFailure failed) {
    creator::ask(std::move(owner),
                 onAnyScreen("checkNicknameUsertagErrors", {{"nickname", nickname}, {"usertag", usertag}}),
                 reply::object(parseCheckedNames), std::move(done), std::move(failed));
}

void checkUsertagErrors(Owner owner, const QString& usertag, OnReply<NameVerdict> done, OnFailure failed) {
    creator::ask(std::move(owner), onAnyScreen("checkUsertagErrors", {{"usertag", usertag}}), parseVerdict,
                 std::move(done), std::move(failed));
}

}  // namespace tollundra::users::api
