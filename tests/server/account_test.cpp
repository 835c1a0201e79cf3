/*
 * Checks the calls by which a player manages an account: names, settings, avatar, block and ignore
 * lists, linked accounts and Facebook friends. The tests compare the status or text of an answer,
 * or read a list back after changing it. Two builders shape the list requests, and say and listed
 * send as the owner, so a test that needs another caller uses community.call.
 */
#include "server/rights.h"

namespace tollundra {
namespace {

using namespace std::chrono_literals;

// A valid avatar has 64 entries of seven characters, each ending in #. Dropping one entry with
// mid(7) leaves 63, which a test below expects to be refused.
const QString kGreenFace = QString("00ff00#").repeated(64);

QJsonObject blocking(const Player& target, const QString& status) {
    return {{"blockedusers", QJsonArray{QJsonObject{{"udid", target.udid}, {"type", status}}}}};
}

// Here status carries the action and type the scope, whereas in blocking it is type that carries
// the action.
QJsonObject ignoring(const Player& target, const QString& status, const QString& scope) {
    return {{"ignoredusers", QJsonArray{QJsonObject{{"udid", target.udid}, {"status", status}, {"type", scope}}}}};
}

class Account : public Rights {
protected:
    QString say(const char* action, const QJsonObject& params) const {
        return community.call(action, params, owner).text();
    }

    QStringList listed(const char* action, const char* key, const QJsonObject& params = {}) const {
        QStringList values;
        for (const QJsonValue user : community.call(action, params, owner).array()) values << user[key].toString();
        return values;
    }
};

TEST_F(Account, OnlyItsOwnDeviceMayChangeIt) {
    const std::vector<std::pair<const char*, QJsonObject>> requests{
        {"updateNickname", {{"nickname", "New"}}},
        {"updateUsertag", {{"usertag", "new"}}},
        {"getBios", {}},
        {"updateBios", {{"bios", ""}}},
        {"updateAccountSettings", {{"field", "statusBadge"}, {"state", "no"}}},
        {"upload_avatar", {{"avatar", kGreenFace}}},
        {"fetch_blocked_users", {}},
        {"fetch_ignored_users", {}},
        {"get_users_to_block_or_ignore", {{"searchString", "a"}}},
        {"blockusers", blocking(stranger, "blocked")},
        {"ignoreusers", ignoring(stranger, "ignored", "all")},
        {"linkXbox", {{"username", "x"}}},
        {"linkMojang", {{"username", "x"}}},
        {"linkPSN", {{"username", "x"}}},
        {"unlink_account", {{"account", "PSN"}}},
    };
    // The two refused callers go first, so that the owner's successful request cannot influence
    // their 403. The requests share one community and run in table order, which is why the PSN
    // account is linked before it is unlinked.
    for (const auto& [action, params] : requests) {
        expectRights({{action, params, nobody, 403}, {action, params, impostor, 403}, {action, params, owner, 200}});
    }
}

// Blocking or ignoring a moderator gives 403, as the request is well formed but not allowed. Bad
// values, and attempts to block or ignore oneself, give 400.
TEST_F(Account, RefusesWhatTheAppWouldNeverSend) {
    expectRights({
        {"updateBios", {{"bios", QString(111, u'é')}}, owner, 400},
        {"updateAccountSettings", {{"field", "moderator"}, {"state", "yes"}}, owner, 400},
        {"upload_avatar", {{"avatar", kGreenFace.mid(7)}}, owner, 400},
        {"linkPSN", {{"username", QString(101, 'x')}}, owner, 400},
        {"unlink_account", {{"account", "nickname"}}, owner, 400},
        {"blockusers", blocking(moderator, "blocked"), owner, 403},
        {"blockusers", blocking(owner, "blocked"), owner, 400},
        {"ignoreusers", ignoring(owner, "ignored", "uploads"), owner, 400},
        {"ignoreusers", ignoring(moderator, "ignored", "all"), owner, 403},
        {"ignoreusers", ignoring(stranger, "ignored", "everything"), owner, 400},
    });
}

// Nickname and usertag each have a wait of their own, as both may change at hour 0. At 47 hours
// both are refused, and at 47 + 1 = 48 the nickname may change again. The refused usertag leaves
// boss in place. Another player's name counts as taken in a different case too, while the owner
// may change the case of their own.
TEST_F(Account, EachNameChangesOnceInTwoDays) {
    EXPECT_EQ(say("updateNickname", {{"nickname", "stranger"}}), "taken");
    EXPECT_EQ(say("updateNickname", {{"nickname", "OWNER"}}), "success");
    EXPECT_EQ(say("updateUsertag", {{"usertag", "boss"}}), "success");
    community.advance(47h);
    EXPECT_EQ(say("updateNickname", {{"nickname", "Boss"}}), "hasedited");
    EXPECT_EQ(say("updateUsertag", {{"usertag", "chief"}}), "hasedited");
    community.advance(1h);
    EXPECT_EQ(say("updateNickname", {{"nickname", "Boss"}}), "success");
    EXPECT_EQ(community.call("checkIfRegistered", {}, owner).object(),
              (QJsonObject{{"nickname", "Boss"}, {"usertag", "boss"}}));
}

TEST_F(Account, SavingAListChangesOnlyThePlayersItNames) {
    const Player pest = community.addUser("Pest");
    // Owner contains an e as well but is missing here, because the search leaves out the caller.
    EXPECT_EQ(listed("get_users_to_block_or_ignore", "nickname", {{"searchString", "e"}}),
              (QStringList{"Pest", "Stranger", "Moderator"}));
    say("blockusers", blocking(stranger, "blocked"));
    say("blockusers", blocking(pest, "blocked"));
    EXPECT_EQ(listed("fetch_blocked_users", "nickname"), (QStringList{"Stranger", "Pest"}));
    say("blockusers", blocking(stranger, "unblocked"));
    EXPECT_EQ(listed("fetch_blocked_users", "nickname"), QStringList{"Pest"});

    say("ignoreusers", ignoring(stranger, "ignored", "comments"));
    say("ignoreusers", ignoring(pest, "ignored", "comments"));
    // updateignored changes the stranger's scope from comments to all and keeps the entry in its
    // place, so the types come back as all, then comments.
    say("ignoreusers", ignoring(stranger, "updateignored", "all"));
    EXPECT_EQ(listed("fetch_ignored_users", "type"), (QStringList{"all", "comments"}));
    say("ignoreusers", ignoring(stranger, "unignored", "all"));
    EXPECT_EQ(listed("fetch_ignored_users", "nickname"), QStringList{"Pest"});
}

// Asking also records the caller's own Facebook id, which is how the stranger becomes known as 2.
// Of the friends 2 and 3 the owner therefore finds 2, and nobody for 3.
TEST_F(Account, FacebookFriendsAreThePlayersWhoCameWithThoseIds) {
    const QJsonObject asking{{"fbid", "1"}, {"friends", QJsonArray{"2", "3"}}};
    EXPECT_EQ(say("find_facebook_friends", asking), "{}");
    community.call("find_facebook_friends", {{"fbid", "2"}, {"friends", QJsonArray()}}, stranger);
    const QJsonObject found{{"2", QJsonObject{{"udid", stranger.udid}, {"avatar", ""}, {"nickname", "Stranger"}}}};
    EXPECT_EQ(community.call("find_facebook_friends", asking, owner).object(), found);

    // Signed out, the caller's own id is not remembered for anybody.
    EXPECT_EQ(community.call("find_facebook_friends", {{"fbid", "3"}, {"friends", QJsonArray{"2"}}}, nobody).object(),
              found);
    EXPECT_EQ(community.call("find_facebook_friends", {{"fbid", "4"}, {"friends", QJsonArray{"3"}}}, owner).object(),
              QJsonObject());
}

TEST_F(Account, OnlyWellFormedGamertagsHaveAScore) {
    EXPECT_THAT(community.get("gamercard/en-US/Cave%20Owl.card").body.toStdString(),
                testing::HasSubstr(R"(<title>Cave Owl</title><div id="Gamerscore">0<)"));
    // The decoded name is not a well-formed gamertag, so the page shows a fixed title and dashes
    // and does not repeat the text in its HTML.
    EXPECT_THAT(community.get("gamercard/en-US/%3cscript%3e.card").body.toStdString(),
                testing::HasSubstr(R"(<title>Gamercard</title><div id="Gamerscore">--</div>)"));
}

}  // namespace
}  // namespace tollundra
