// Registering, logging in and staying online.
#include "protocol/constants.h"
#include "protocol/json.h"
#include "protocol/profile_limits.h"
#include "server/dispatch/subject.h"
#include "server/model/names.h"
#include "server/model/push.h"
#include "server/model/uploads.h"
#include "server/sample/welcome.h"

namespace tollundra::server {
namespace {

// Registers players, logs them in, and answers the app's questions about names. addUser leads to
// logIn, which takes the recognised caller or creates a player with registerPlayer, then completes
// the usertag, push token and login times. addFUser creates or renames the one test player, in
// test mode only. Names are judged by checkNickname and checkUsertag throughout: the actions that
// store a name turn an error into a refusal through accepted, while the checking actions return it
// as data.
constexpr qsizetype kMostIdBytes = 128;

// Passes on the name as the check returned it, which is the form to store, not the raw parameter.
QString accepted(const CheckedName& checked) {
    if (!checked.error.isEmpty()) throw Refusal(Status::Conflict, "the name is " + checked.error);
    return checked.name;
}

void requireTestMode(const Call& call) {
    if (!call.content.settings().isTestMode()) throw Refusal(Status::Forbidden, "not in test mode");
}

// The test player is tied to no device, so that it is nobody's once test mode is over.
User registerPlayer(const Call& call, const QString& udid) {
    const bool isTester = udid == kTestPlayerId;
    // Without this, anyone could register the well-known test id outside test mode.
    if (isTester) requireTestMode(call);
    // An id that is already registered cannot be claimed by registering it again.
    if (findUser(call, udid)) throw Refusal(Status::Forbidden, "the player belongs to another device");
    if (udid.isEmpty() || call.device.isEmpty()) throw Refusal(Status::BadRequest, "player and identifier are needed");

    // The nickname is checked before anything is created, so a refused one leaves no player
    // behind.
    const QString nickname = accepted(checkNickname(call, call.params.text("nickname")));
    User user = createUser(call, {.udid = udid, .nickname = nickname}, isTester ? QString() : call.device);
    welcomeNewcomer(call, user);
    return user;
}

// Names that the player has are kept: changing one has its own actions and rules.
Reply logIn(const Call& call) {
    // For a recognised caller the player id and nickname in the request are not even read.
    const User user = call.caller ? call.user() : registerPlayer(call, call.params.text(kPlayerKey, kMostIdBytes));
    // A player registered just now was given no usertag, so this is where it gets one. For a
    // player who has one, the parameter is ignored.
    if (user.usertag.isEmpty()) setUsertag(call, user, accepted(checkUsertag(call, call.params.text("usertag"))));

    // Another device's token does not keep the player out: it is only not taken.
    const QString token = call.params.textOr("pushtoken");
    if (!token.isEmpty() && !isAnotherDevicesToken(call, token, call.device)) {
        registerPushToken(call, token, call.device, user);
    }
    // Anyone may read it among the player's linked names.
    const QString gameNetworkName =
        call.params.has("gcNickname") ? call.params.text("gcNickname", kMostLinkedNameBytes) : "";
    // The linked name is overwritten at every login, so one without gcNickname empties it.
    call.db.run("UPDATE users SET gamecenter_name = ?, logged_in_at = ?, active_at = ? WHERE id = ?", gameNetworkName,
                call.now, call.now, user.id);

    const bool showsStatus = call.db.exists("SELECT 1 FROM users WHERE id = ? AND status_badge", user.id);
    return QJsonObject{{"avatar", user.avatar},
                       {"accountSettings", QJsonObject{{"statusBadge", json::yesNo(showsStatus)}}},
                       {"moderator", user.moderator},
                       {"bios", user.bios},
                       {"uploadsAmount", countUploadsOf(call, user)}};
}

// A "push" request only ties a token to the device. It works before registration too, as
// call.caller may be empty here; the token is mandatory, unlike in logIn.
Reply addUser(const Call& call) {
    if (call.params.oneOf("type", {"gamecenter", "push"}) == "gamecenter") return logIn(call);
    registerPushToken(call, call.params.text("pushtoken"), call.device, call.caller);
    return {};
}

Reply addFUser(const Call& call) {
    requireTestMode(call);
    // The first call registers the test player and later ones only rename it. The check is told
    // who the tester is, since the name is meant for an existing player.
    if (const auto tester = findUser(call, kTestPlayerId)) {
        setNickname(call, *tester, accepted(checkNickname(call, call.params.text("nickname"), tester)));
    } else {
        registerPlayer(call, kTestPlayerId);
    }
    return {};
}

Reply checkIfRegistered(const Call& call) {
    const auto user = findUser(call, call.params.text(kPlayerKey));
    // The app has to tell the two outcomes apart by type: plain text for an unknown player, an
    // object with the names for a known one.
    if (!user) return "not registered";
    return QJsonObject{{"nickname", user->nickname}, {"usertag", user->usertag}};
}

Reply updateActivity(const Call& call) {
    call.db.run("UPDATE users SET active_at = ? WHERE id = ?", call.now, call.user().id);
    return {};
}

Reply getUserByUsertag(const Call& call) {
    const auto user = findUserByUsertag(call, call.params.text("usertag"));
    // The reply is a list even for a single player, and an empty one if nobody has the tag.
    return user ? QJsonArray{userSummary(*user)} : QJsonArray();
}

Reply checkIfUsernameIsTaken(const Call& call) {
    // Answers only whether a player has the name, not whether the name would be acceptable;
    // checkNicknameUsertagErrors tells that.
    return findUserByNickname(call, call.params.text("nickname")) ? "taken" : "available";
}

Reply checkIfUsertagIsTaken(const Call& call) {
    return findUserByUsertag(call, call.params.text("usertag")) ? "taken" : "available";
}

Reply checkNicknameUsertagErrors(const Call& call) {
    // No error is sent as false, not as an empty text. Both names are checked whatever the first
    // result, so the app can show both errors at once.
    const auto errorOrFalse = [](const CheckedName& checked) {
        return checked.error.isEmpty() ? QJsonValue(false) : QJsonValue(checked.error);
    };
    const CheckedName nickname = checkNickname(call, call.params.text("nickname"));
    const CheckedName usertag = checkUsertag(call, call.params.text("usertag"));
    return QJsonObject{{"nickError", errorOrFalse(nickname)},
                       {"tagError", errorOrFalse(usertag)},
                       {"nickname", nickname.name},
                       {"usertag", usertag.name}};
}

Reply checkUsertagErrors(const Call& call) {
    const CheckedName usertag = checkUsertag(call, call.params.text("usertag"));
    // Unlike the combined check, this one answers in plain text, with "success" in place of false.
    return usertag.error.isEmpty() ? "success" : usertag.error;
}

}  // namespace

Subject logInSubject() {
    return {.actions = {
                {"checkIfRegistered", Access::Anyone, checkIfRegistered, Kind::Read},
                {"addUser", Access::Anyone, addUser},
                {"addFUser", Access::Anyone, addFUser},
                {"updateActivity", Access::Player, updateActivity},
                {"getUserByUsertag", Access::Anyone, getUserByUsertag, Kind::Read},
                {"checkIfUsernameIsTaken", Access::Anyone, checkIfUsernameIsTaken, Kind::Read},
                {"checkIfUsertagIsTaken", Access::Anyone, checkIfUsertagIsTaken, Kind::Read},
                {"checkNicknameUsertagErrors", Access::Anyone, checkNicknameUsertagErrors, Kind::Read},
                {"checkUsertagErrors", Access::Anyone, checkUsertagErrors, Kind::Read},
            }};
}

}  // namespace tollundra::server
