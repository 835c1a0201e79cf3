/*
 * Checks the popularity formula, then plays the guessing game on a simulated phone. The fixture
 * adds two uploads and rates one before the phone launches; start() goes past the rules to the
 * first question, and choose() answers by tapping a picture among the temporary files. Results are
 * read from alerts, screen texts and the recorded game network.
 */
#include "journeys/support/journey.h"
#include "media/game/popularity.h"

namespace tollundra {
namespace {

using media::Popularity;

TEST(PopularityTest, IsComparedAsItIsShown) {
    // The square roots add up: 4 + 3 = 7. A negative second count adds nothing, while a negative
    // first count makes the whole result 0.
    EXPECT_EQ(Popularity(16, 9).text(), "7");
    EXPECT_EQ(Popularity(10, -3).text(), "3.1622776601684");
    EXPECT_EQ(Popularity(-1, 9).text(), "0");
    // Both sides are three times the root of 2, but a sum of roots and a single root can differ in
    // their last bits, so equality needs a rounded value.
    EXPECT_EQ(Popularity(2, 8).value(), Popularity(18, 0).value());
}

class GuessJourney : public Journey {
protected:
    GuessJourney() {
        community.rate(me, best, 4);
        community.addUpload();
    }

    void start() {
        phone.launch();
        if (const QStringList buttons = phone.alert().buttons; !buttons.isEmpty()) phone.tap(buttons.first());
        phone.chooseFromMenu("Guess the best seed");
        rules = phone.alert().message;
        phone.tap("Start");
    }

    void choose(bool correctly) {
        // The constructor's second upload is expected to have the next id, so best + 1 is the
        // wrong answer. The dash keeps id 1 from matching id 10.
        const QString prefix = QString("Trivia%1-").arg(correctly ? best : best + 1);
        for (const File& file : filesIn(Folder::Temporary)) {
            if (file.name().startsWith(prefix)) phone.tapImage(file.name());
        }
    }

    const qint64 best = community.addUpload();
    QString rules;
};

TEST_F(GuessJourney, AStreakIsCountedSubmittedAndPosted) {
    const QString board = recorded().settings.leaderboardId;
    recorded().gameNetwork.scores[board] = 1;
    start();
    choose(true);
    phone.tap("Next");
    choose(true);
    EXPECT_EQ(phone.alert().message, "That's the correct answer! Current streak 2");
    EXPECT_TRUE(phone.sees("Highscore: 1"));
    phone.tap("Next");
    EXPECT_TRUE(phone.sees("Highscore: 2"));

    choose(false);
    EXPECT_EQ(recorded().gameNetwork.scores[board], 2);
    phone.tap("Post to facebook");
    EXPECT_TRUE(recorded().facebook.posts.at(0).message.startsWith("I just got a streak of 2 in"));
    EXPECT_TRUE(phone.sees("0"));
}

TEST_F(GuessJourney, ALoggedOutPlayerCanAnswerWithOnePictureAndSubmitsNothing) {
    signOut();
    const QJsonArray pair = community.call("get_trivia_seeds").array();
    // Finds the better upload in whichever place it has, so that its picture fails and the wrong
    // answer is the one left to tap.
    const QJsonValue upload = pair[pair[0]["id"].toVariant().toLongLong() == best ? 0 : 1];
    wire().fail(upload["filename"].toString() + '1');
    start();
    EXPECT_TRUE(rules.endsWith("logged on to game center."));
    choose(false);
    EXPECT_EQ(phone.alert().title, "Wrong!");
    EXPECT_TRUE(recorded().gameNetwork.scores.isEmpty());
    phone.tap("Ok");
    EXPECT_EQ(wire().requests("get_trivia_seeds").size(), 2U);
}

TEST_F(GuessJourney, FewerThanTwoUploadsAreAFailure) {
    wire().answer("get_trivia_seeds", "[]");
    phone.launch();
    phone.chooseFromMenu("Guess the best seed");
    EXPECT_EQ(phone.alert().title, "Oops!");
}

}  // namespace
}  // namespace tollundra
