/*
 * Tests the statistics tabs and the highscores of a single player. The constructor offers two
 * games, of which just Dash keeps a ranking; launchWithPlayers() fills that ranking before the
 * phone starts, and openHighscoresOf() takes the long way through ranking and profile, so that
 * going back has somewhere to return to.
 */
#include "core/navigation.h"
#include "framework/screen_names.h"
#include "journeys/support/journey.h"

namespace tollundra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StatisticsJourney : public Journey {
protected:
    StatisticsJourney() {
        const auto game = [](const char* label, int gameid, bool highscore) {
            return QJsonObject{{"label", label},
                               {"gameid", gameid},
                               {"highscore", highscore},
                               {"scheme", "game://"},
                               {"link", "http://store.test/game"}};
        };
        community.setHostFile("apps",
                              QJsonObject{{"miniGames", QJsonArray{game("Dash", 1, true), game("Stack", 2, false)}}});
    }

    // "P1" leads the game, and Alex comes last.
    void launchWithPlayers(int count) {
        QJsonObject scores{{me.udid, 7}};
        for (int number = 1; number <= count; ++number) {
            // Scores fall as numbers rise: P1 gets 8999 and P2 8998, so a player's number is also
            // the expected rank.
            scores.insert(community.addUser(QString("P%1").arg(number)).udid, 9000 - number);
        }
        // The key is the id of Dash; Stack has no scores.
        community.setHostFile("highscores", QJsonObject{{"1", scores}});
        phone.launch();
    }

    // By way of the first game's ranking and the player's profile.
    void openHighscoresOf(const QString& player) {
        phone.chooseFromMenu("Statistics");
        phone.drag({370, 400}, {40, 400});
        phone.tap("Dash");
        phone.tap(player);
        phone.scrollTo("Highscores");
        phone.tap("Highscores");
    }
};

TEST_F(StatisticsJourney, TabsLoadInTurnAndFollowSwipesThatAreLongEnough) {
    community.follow(community.addUser("Fan"), me);
    launchWithPlayers(1);
    // Drops the requests of the launch, because the list below must match in full and in order.
    wire().clear();
    phone.chooseFromMenu("Statistics");
    EXPECT_THAT(wire().actions().filter("get_"),
                ElementsAre("get_who_is_online", "get_top_users", "get_minigames_highscore"));

    // There is no tab before the first one, so this swipe must change nothing.
    phone.drag({100, 400}, {300, 400});
    // 38 points are too short to turn the page, while the 45 of the next drag are enough.
    phone.drag({200, 400}, {162, 400});
    EXPECT_TRUE(phone.sees("Online"));
    phone.drag({200, 400}, {155, 400});
    EXPECT_TRUE(phone.sees("1 followers"));
    phone.tap("Dash");
    EXPECT_TRUE(phone.sees("8999"));
    EXPECT_FALSE(phone.sees("Stack"));
}

TEST_F(StatisticsJourney, AProfileOpenedWhileAPageIsOutComesBackToThePlaceAndSkipsNobody) {
    launchWithPlayers(110);
    phone.chooseFromMenu("Statistics");
    phone.tap("25 most followed");
    phone.tap("Dash");
    // Keeps the next page on its way while the profile is opened, so its reply comes in when the
    // ranking is not on screen.
    wire().hold("get_minigames_highscore");
    phone.scrollTo("P95");
    const QPointF place = phone.pointOf("P95");
    phone.tap("P95");
    ASSERT_EQ(phone.screen(), screens::kProfile);

    wire().release("get_minigames_highscore");
    wire().clear();
    phone.tapImage("back.png");
    EXPECT_EQ(phone.pointOf("P95"), place);
    // The first tab's request would be sent again if the screen started over instead of coming
    // back.
    EXPECT_THAT(wire().requests("get_who_is_online"), IsEmpty());
    phone.scrollTo("P105");
    // Rank and name must share a row. A page that was lost or added twice would shift the ranks
    // against the names.
    EXPECT_NEAR(phone.pointOf("105").y(), phone.pointOf("P105").y(), 10);
}

TEST_F(StatisticsJourney, AUsersHighscoresListEveryGameAndOfferItsStorePage) {
    launchWithPlayers(2);
    openHighscoresOf("P2");
    EXPECT_TRUE(phone.sees("Rank: #2    Score: 8998"));

    // Stack is listed even though it keeps no ranking, and this row is the one without a score.
    phone.tap("Not played yet");
    EXPECT_EQ(phone.alert().message, "Give Stack a try?");
    phone.tap("Sure!");
    EXPECT_EQ(recorded().opener.opened.last(), "http://store.test/game");

    phone.tapImage("back.png");
    EXPECT_EQ(phone.screen(), screens::kProfile);
    // The profile must still be about P2, not about the phone's own user.
    EXPECT_EQ(creator::getSceneProperties().fetchNick, "P2");
}

}  // namespace
}  // namespace tollundra
