/*
 * Plays logins against a test server as different callers and checks the status, the reply and
 * what later calls then show. The first two tests feed rows of action, parameters, caller and
 * expected status to a shared checker. The others use a fixture with one registered player, one
 * device the server has not met and a helper that empties a push queue as a device would. Calls
 * within a test build on what earlier ones stored, so their order matters.
 */
#include "protocol/escaping.h"
#include "protocol/upload_form.h"
#include "server/dispatch/subject.h"
#include "server/rights.h"

namespace tollundra {
namespace {

// Passes the names on untouched, so that a test can send padding, blanks or an overlong name and
// see what the server makes of it.
QJsonObject logIn(const QString& nickname, const QString& usertag, const QString& pushtoken = "") {
    return {{"type", "gamecenter"}, {"nickname", nickname}, {"usertag", usertag}, {"pushtoken", pushtoken}};
}

TEST_F(Rights, OfLoggingIn) {
    // A request that cannot be used, such as a gcNickname of 101 characters or a udid without an
    // identifier, gets 400; a caller who may not act gets 403. The udid "testing" and addFUser are
    // refused here because nothing in this test sets set_gamecenter to false, as the tests of the
    // test player do first.
    expectRights({
        {"getAppInfo", {}, nobody, 200},
        {"check_banner_images", {}, nobody, 200},
        {"tapped_ad", {}, nobody, 200},
        {"addUser", logIn("Owner", "owner"), owner, 200},
        {"addUser", {{"type", "gamecenter"}, {"gcNickname", QString(101, 'x')}}, owner, 400},
        {"addUser", logIn("Thief", "thief"), impostor, 403},
        {"addUser", logIn("Thief", "thief"), nobody, 400},
        {"addUser", logIn("Thief", "thief"), {.udid = "G:no-device"}, 400},
        {"addUser", logIn("Thief", "thief"), {.udid = "testing", .identifier = "any"}, 403},
        {"addFUser", {{"nickname", "Tester"}}, nobody, 403},
        {"updateActivity", {}, owner, 200},
        {"getSideMenuInfo", {}, owner, 200},
        {"getReportsCount", {}, moderator, 200},
    });
}

// Walks the server's own tables of actions, so an action added there is covered without a new row
// here.
TEST_F(Rights, NoGuardedActionServesTheWrongCaller) {
    for (const server::Subject& subject : server::allSubjects()) {
        for (const server::Action& action : subject.actions) {
            if (action.access == server::Access::Anyone) continue;
            // The parameters are left out on purpose: the refusal has to be 403 even where an
            // action would miss them. The second row names the moderator's udid among the
            // parameters, which must not count as being the moderator.
            expectRights({{action.name, {}, nobody, 403}, {action.name, {{"udid", moderator.udid}}, nobody, 403}});
            if (action.access == server::Access::Moderator) expectRights({{action.name, {}, owner, 403}});
        }
    }
}

// Each test starts from a fresh server on which Alex is registered, while the newcomer is merely a
// udid and an identifier that no call has used yet.
class LogIn : public testing::Test {
protected:
    // On Alex's device, which shows them all.
    QStringList fetchPushes(const QByteArray& token) const {
        // Sends Alex's identifier with the token, since a queue is handed only to the device that
        // holds its token.
        const auto fetch = [&](const QByteArray& handled) {
            return community
                .post("push/fetch",
                      encodeFormFields(
                          {{"token", token}, {"identifier", alex.identifier.toUtf8()}, {"handled", handled}}))
                .array();
        };
        // Two requests make one round. The first names nothing as handled and yields the alerts
        // with their ids.
        QStringList alerts;
        QByteArrayList handled;
        for (const QJsonValue push : fetch({})) {
            alerts += push["alert"].toString();
            handled += QByteArray::number(push["id"].toInteger());
        }
        // Names the ids just read, joined by commas, so that those pushes leave the queue. Without
        // this the next call would return the same alerts again.
        fetch(handled.join(','));
        return alerts;
    }

    // Has to stay above alex, whose initializer already calls it; members are initialized in the
    // order of their declaration.
    Community community;
    // The accent and the space serve the name checks below, where "alex éMILE" must clash with
    // this nickname and "ALEXMILE" with the usertag that goes with it.
    const Player alex = community.addUser("Alex Émile");
    const Player newcomer{.udid = "G:new", .identifier = "new-device"};
};

TEST_F(LogIn, RegistersOnceAndKeepsTheNamesAfterwards) {
    EXPECT_EQ(community.call("checkIfRegistered", {}, newcomer).text(), "not registered");
    // The padded name is accepted as it is; the later reply of checkIfRegistered shows it stored
    // as "Robin Hood", trimmed and with the double space reduced to one.
    EXPECT_EQ(community.call("addUser", logIn("  Robin  Hood ", "Robin_1"), newcomer).body,
              R"({"accountSettings":{"statusBadge":"yes"},"avatar":"","bios":"","moderator":false,"uploadsAmount":0})");

    // Gives the second login something to report: an amount of 1 shows that it found the existing
    // player rather than starting a new one, and its different names are ignored.
    community.addUpload({.owner = newcomer});
    EXPECT_EQ(community.call("addUser", logIn("Other", "other"), newcomer).object()["uploadsAmount"], 1);
    EXPECT_EQ(community.call("checkIfRegistered", {}, newcomer).body,
              R"({"nickname":"Robin Hood","usertag":"Robin_1"})");
    // The search ignores case: the tag was registered as "Robin_1".
    EXPECT_EQ(community.call("getUserByUsertag", {{"usertag", "ROBIN_1"}}).body,
              R"([{"avatar":"","bios":"","nickname":"Robin Hood","udid":"G:new"}])");
    // A player can be left with an empty usertag, as a later test arranges, so an empty search
    // must match nobody.
    EXPECT_EQ(community.call("getUserByUsertag", {{"usertag", ""}}).body, "[]");
}

TEST_F(LogIn, NamesAreCheckedOnRequestAndAgainAtRegistration) {
    // In the error columns false means no complaint and a string is the complaint itself. The one
    // row without complaints has to stay last: it registers the newcomer, who would then count as
    // registered in any row after it.
    const struct {
        const char *nickname, *usertag;
        QJsonValue nickError, tagError;
    } cases[] = {
        {"alex éMILE", "free", "taken", false}, {"Free", "ALEXMILE", false, "taken"},
        {" \n", "", "empty", "empty"},          {"xXFuCkXx", "holy_shit", "profane", "profane"},
        {"BigShit", "free", "profane", false},  {"Scunthorpe Peacock", "Dickens", false, false},
    };
    for (const auto& [nickname, usertag, nickError, tagError] : cases) {
        SCOPED_TRACE(nickname);
        const QJsonObject names = logIn(nickname, usertag);
        const QJsonObject reply = community.call("checkNicknameUsertagErrors", names).object();
        EXPECT_EQ(reply["nickError"], nickError);
        EXPECT_EQ(reply["tagError"], tagError);
        // toString falls back to its argument when the value is no string, so a tagError of false
        // is expected as "success" and "taken" as "taken".
        EXPECT_EQ(community.call("checkUsertagErrors", names).text(), tagError.toString("success"));
        // These two calls know of clashes alone: "xXFuCkXx" is profane and still "available" here.
        EXPECT_EQ(community.call("checkIfUsernameIsTaken", names).text(), nickError == "taken" ? "taken" : "available");
        EXPECT_EQ(community.call("checkIfUsertagIsTaken", names).text(), tagError == "taken" ? "taken" : "available");

        const bool isFine = nickError == false && tagError == false;
        // Registration must reach the same verdict by itself, since a client may skip the checks.
        // One bad name of the two is enough for 409, and the newcomer then stays unregistered.
        EXPECT_EQ(community.call("addUser", names, newcomer).status, isFine ? 200 : 409);
        EXPECT_EQ(community.call("checkIfRegistered", {}, newcomer).text() != "not registered", isFine);
    }
    // A malformed tag is an error of the request, not a complaint to show beside the field.
    EXPECT_EQ(community.call("checkUsertagErrors", {{"usertag", "no-dash"}}).status, 400);
    // Sixteen times "é" is 16 characters but 32 bytes in UTF-8.
    EXPECT_EQ(community.call("checkNicknameUsertagErrors", logIn(QString(16, u'é'), "tag")).status, 400);
}

TEST_F(LogIn, APlayerWhoLostTheUsertagChoosesANewOne) {
    // Written straight to the database to reach the state of a player without a usertag. A login
    // normally keeps the stored names, so the empty tag is the case in which it has to accept a
    // new one.
    community.transact([](const server::Context& context) { context.db.run("UPDATE users SET usertag = ''"); });
    EXPECT_EQ(community.call("checkIfRegistered", {}, alex).object()["usertag"], "");
    community.call("addUser", logIn("Alex Émile", "fresh"), alex);
    EXPECT_EQ(community.call("checkIfRegistered", {}, alex).object()["usertag"], "fresh");
}

TEST_F(LogIn, TheTestPlayerIsSharedNeverModeratesAndEndsWithTestMode) {
    const Player tester{.udid = "testing", .identifier = "one"};
    const Player sameOnAnotherDevice{.udid = "testing", .identifier = "two"};
    // Lets the test player in; the last lines set it back to true and the same player is refused
    // with 403.
    community.setAppInfo("set_gamecenter", false);
    EXPECT_EQ(community.call("addFUser", {{"nickname", "First"}}, {.identifier = "one"}).status, 200);
    // The second device writes to the same player, so the first device reads back "Second".
    EXPECT_EQ(community.call("addFUser", {{"nickname", "Second"}}, sameOnAnotherDevice).status, 200);
    EXPECT_EQ(community.call("checkIfRegistered", {}, tester).object()["nickname"], "Second");

    // The mark must have no effect: anyone in test mode shares this udid, so honouring it would
    // make all of them moderators.
    community.makeModerator(tester);
    EXPECT_EQ(community.call("updateActivity", {}, sameOnAnotherDevice).status, 200);
    EXPECT_EQ(community.call("getReportsCount", {}, tester).status, 403);

    community.setAppInfo("set_gamecenter", true);
    EXPECT_EQ(community.call("updateActivity", {}, tester).status, 403);
}

// Each device keeps its own limits on posting, and the server cannot tell them apart.
TEST_F(LogIn, TheTestPlayerIsHeldToNoLimitOnPosting) {
    const Player tester{.udid = "testing", .identifier = "one"};
    const Player onAnotherDevice{.udid = "testing", .identifier = "two"};
    community.setAppInfo("set_gamecenter", false);
    community.setAppInfo("reportExhaustTime", 60);
    community.call("addFUser", {{"nickname", "Tester"}}, tester);
    // Earlier uploads of the test player, so that the posts below do not start from a clean
    // record.
    for (int count = 0; count < 6; ++count) community.addUpload({.owner = tester});
    const qint64 upload = community.addUpload({.owner = alex});
    // One comment for each round, so that every vote and every report has a target of its own and
    // cannot be refused as a repetition.
    std::vector<qint64> comments;
    for (int count = 0; count < 6; ++count) comments.push_back(community.comment(alex, upload, "Hello"));

    const QJsonObject form{{upload_form::kUser, tester.udid}, {upload_form::kCategory, "Seeds"},
                           {upload_form::kPlatform, "iOS"},   {upload_form::kVersion, ""},
                           {upload_form::kTitle, "Isles"},    {upload_form::kDescription, "Swim."},
                           {upload_form::kPictureCount, 1}};
    const struct {
        const char* action;
        QJsonObject params;
        // Where each post names a comment of its own, if it names one.
        QString commentKey;
    } posts[] = {
        {"postUpload", form, ""},
        {"addComment", {{"seedid", upload}, {"category", "Seeds"}, {"comment", "Hi"}}, ""},
        {"voteComment", {{"vote", -1}}, "commentid"},
        {"submitReport", {{"type", "comment"}, {"reason", "Spam"}, {"message", ""}}, "reportid"},
    };
    // Taken by value because the loop writes the comment's id into params.
    for (auto [action, params, commentKey] : posts) {
        for (size_t at = 0; at < comments.size(); ++at) {
            if (!commentKey.isEmpty()) params[commentKey] = comments[at];
            // Rounds 0, 2 and 4 come from one device and 1, 3 and 5 from the other, all under the
            // same udid.
            EXPECT_EQ(community.call(action, params, at % 2 == 0 ? tester : onAnotherDevice).status, 200)
                << action << " " << at;
        }
    }
}

TEST_F(LogIn, PushesFollowTheLoggedInPlayerAndArriveOnce) {
    const QJsonObject pushRegistration{{"type", "push"}, {"pushtoken", "phone"}, {"nickname", ""}};
    const Player alexsDevice{.identifier = alex.identifier};
    // The udid belongs to no player, yet the registration succeeds: the token is then known for
    // the device but has no player to receive pushes for.
    EXPECT_EQ(community.call("addUser", pushRegistration, {.udid = "G:nobody", .identifier = alex.identifier}).status,
              200);
    community.follow(community.addUser("Early"), alex);
    // Alex has not logged in with the token yet, so the follow by Early queues nothing for it, and
    // it is not delivered later either.
    EXPECT_THAT(fetchPushes("phone"), testing::IsEmpty());

    // This login ties the token to Alex. The two calls after it, a login without a token and a
    // bare registration from the same device, must not undo that.
    community.call("addUser", logIn("", "", "phone"), alex);
    community.call("addUser", logIn("", "", ""), alex);
    community.call("addUser", pushRegistration, alexsDevice);
    community.follow(community.addUser("Sam"), alex);
    EXPECT_THAT(fetchPushes("phone"), testing::ElementsAre("Sam is now following you."));
    EXPECT_THAT(fetchPushes("phone"), testing::IsEmpty());

    // A second player on the same device.
    community.call("addUser", logIn("Robin", "robin", "phone"), {.udid = "G:robin", .identifier = alex.identifier});
    community.follow(community.addUser("Late"), alex);
    // Robin's login on the same device took the token over, so Alex's news no longer goes there.
    EXPECT_THAT(fetchPushes("phone"), testing::IsEmpty());
    // Early, Sam and Late make three followers: the follows count even where no push was sent.
    EXPECT_EQ(community.call("getSideMenuInfo", {}, alex).body, R"({"followers":3,"following":0,"pms":0})");
}

// The player logs in; the token stays with its device and its player.
TEST_F(LogIn, WithAnotherDevicesPushTokenLogsInWithoutTakingIt) {
    community.call("addUser", logIn("", "", "phone"), alex);
    // The same token from a device that does not hold it. Refusing the whole login would lock the
    // player out, so only the token is left alone.
    EXPECT_EQ(community.call("addUser", logIn("Robin", "robin", "phone"), newcomer).status, 200);
    EXPECT_EQ(community.call("checkIfRegistered", {}, newcomer).object()["nickname"], "Robin");

    // Would put an alert for the newcomer into the queue if the token had moved or were shared;
    // the list below therefore holds Sam's alone.
    community.follow(alex, newcomer);
    community.follow(community.addUser("Sam"), alex);
    EXPECT_THAT(fetchPushes("phone"), testing::ElementsAre("Sam is now following you."));
}

}  // namespace
}  // namespace tollundra
