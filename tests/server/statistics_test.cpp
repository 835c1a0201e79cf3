/*
 * Checks the lists and figures about players: who is online, who is followed most, minigame
 * highscores and the pair of uploads for trivia. Tests arrange activity, followers or a highscores
 * file through the community, then call the action; names() reduces a reply to its nicknames in
 * the order received. Players and one upload come from the shared Rights fixture.
 */
#include "server/model/users.h"
#include "server/rights.h"

namespace tollundra::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Statistics : public Rights {
protected:
    // A reply without "users" gives an empty list, since a missing value converts to an empty
    // array.
    QStringList names(const char* action, const QJsonObject& keys = {{"start", 0}, {"pop", 100}}) const {
        QStringList found;
        for (const QJsonValue user : community.call(action, keys).object().value("users").toArray()) {
            found << user["nickname"].toString();
        }
        return found;
    }
};

TEST_F(Statistics, OnlyLikingNeedsAPlayer) {
    expectRights({{"get_who_is_online", {{"start", 0}, {"pop", 100}}, nobody, 200},
                  {"get_top_users", {{"start", 0}, {"pop", 100}}, nobody, 200},
                  {"get_minigames_highscore", {{"start", 0}, {"pop", 100}, {"gameid", 9}}, nobody, 200},
                  {"getHighscoresOfUser", {{"fetchUdid", owner.udid}}, nobody, 200},
                  {"get_trivia_seeds", {}, nobody, 200},
                  {"getQuorrelServerInfo", {}, nobody, 200},
                  {"likeQuorrelServer", {}, nobody, 403},
                  {"likeQuorrelServer", {}, impostor, 403},
                  {"likeQuorrelServer", {}, owner, 200}});
}

TEST_F(Statistics, OnlineAreTheRecentlyActiveWhoShowIt) {
    // Whatever activity the set-up left is an hour old before the two players report theirs.
    community.advance(1h);
    for (const Player& player : {owner, stranger}) community.call("updateActivity", {}, player);
    community.transact([&](const Context& context) {
        // Stranger was active just as recently, so the hidden badge alone explains the absence
        // from the list.
        context.db.run("UPDATE users SET status_badge = 0 WHERE udid = ?", stranger.udid);
    });
    EXPECT_THAT(names("get_who_is_online"), ElementsAre("Owner"));
}

TEST_F(Statistics, TheMostFollowedStopAtTwentyFive) {
    // P0 to P26 make 27 followed players, more than the list gives even though names() asks for
    // 100.
    for (int number = 0; number < 27; ++number) community.follow(owner, community.addUser(QString("P%1").arg(number)));
    // A second follower lifts P26 above the others, so first place does not hang on a tie.
    community.follow(stranger, community.addUser("P26"));
    const QStringList top = names("get_top_users");
    EXPECT_EQ(top.size(), 25);
    EXPECT_EQ(top.first(), "P26");
}

TEST_F(Statistics, HighscoresRankRegisteredPlayersByNumber) {
    // Compared as text, "90" would beat "100" and put Owner first. "G:gone" belongs to no user and
    // takes no rank despite its 500, so Owner is second and not third.
    community.setHostFile("highscores",
                          QJsonObject{{"1", QJsonObject{{owner.udid, 90}, {stranger.udid, 100}, {"G:gone", 500}}}});
    EXPECT_THAT(names("get_minigames_highscore", {{"start", 0}, {"pop", 9}, {"gameid", 1}}),
                ElementsAre("Stranger", "Owner"));
    EXPECT_EQ(community.call("getHighscoresOfUser", {{"fetchUdid", owner.udid}}).text(),
              R"({"1":{"rank":2,"score":"90"}})");
    EXPECT_EQ(community.call("getHighscoresOfUser", {{"fetchUdid", moderator.udid}}).text(), "{}");
}

TEST_F(Statistics, TriviaTakesOnlyPublicSeedsAndCreations) {
    const qint64 creation = community.addUpload({.category = "Creations"});
    // Twelve uploads that must not be drawn. The request comes from their owner, so owning a
    // private one does not let it in either.
    for (const char* category : {"Private", "Skins", "Forum"})
        community.addSeeds(4, {.owner = owner, .category = category});
    const QJsonArray pair = community.call("get_trivia_seeds", {}, owner).array();
    // Just two uploads qualify, so the pair is known, but its order is not fixed.
    EXPECT_THAT((std::vector{pair[0]["id"].toVariant().toLongLong(), pair[1]["id"].toVariant().toLongLong()}),
                UnorderedElementsAre(upload, creation));
}

}  // namespace
}  // namespace tollundra::server
