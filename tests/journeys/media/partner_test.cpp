/*
 * Tests the partner server's screen: its player list, its like button and its row of screenshots.
 * The phone jumps straight to the screen, and jumping there again loads it afresh, which shows
 * whether a like was kept.
 */
#include "framework/screen_names.h"
#include "journeys/support/journey.h"

namespace tollundra {
namespace {

using PartnerJourney = Journey;

TEST_F(PartnerJourney, ListsThePlayersAndCountsTheLike) {
    community.setHostFile("partner", QJsonObject{{"players", QJsonArray{"alex", "Zed", "bob"}}});
    phone.launch();
    phone.jumpTo(screens::kQuorrel);
    EXPECT_TRUE(phone.sees("3/1000"));
    // The texts are read in the order in which the screen holds them, which is not the server's
    // order.
    EXPECT_TRUE(phone.texts().join(' ').contains("bob alex Zed"));

    phone.tapImage("quorrel-thumbsup.png");
    EXPECT_TRUE(phone.sees("1"));
    // The highlighted thumb after reopening shows that the like was kept; tapping it takes the
    // like back.
    phone.jumpTo(screens::kQuorrel);
    phone.tapImage("quorrel-thumbsup-highlighted.png");
    EXPECT_TRUE(phone.sees("0"));
}

TEST_F(PartnerJourney, AnUnknownLikeReplyLeavesTheSpinnerAndOnlyAFailureAlerts) {
    phone.launch();
    // The same unknown word comes once as a success and once as a server error. The thumb is gone
    // in both cases, but just the error raises an alert.
    for (const auto& [status, alert] : {std::pair<int, QString>{200, ""}, {500, "Oops!"}}) {
        SCOPED_TRACE(status);
        wire().answer("likeQuorrelServer", "Maybe", status);
        phone.jumpTo(screens::kQuorrel);
        phone.tapImage("quorrel-thumbsup.png");
        EXPECT_EQ(phone.alert().title, alert);
        EXPECT_FALSE(phone.seesImage("quorrel-thumbsup.png") || phone.seesImage("quorrel-thumbsup-highlighted.png"));
        EXPECT_TRUE(phone.sees("0"));
    }
}

TEST_F(PartnerJourney, AnEmptyOrFailedPageShowsNobody) {
    phone.launch();
    phone.jumpTo(screens::kQuorrel);
    EXPECT_TRUE(phone.sees("0/1000"));

    wire().fail("serverlist");
    phone.jumpTo(screens::kQuorrel);
    EXPECT_TRUE(phone.sees("0/1000"));
    EXPECT_FALSE(phone.sees("Fetching players"));
    EXPECT_EQ(phone.alert().title, "");
}

TEST_F(PartnerJourney, TheScreenshotsScrollSidewaysAndHandVerticalDragsToThePage) {
    phone.launch();
    phone.jumpTo(screens::kQuorrel);
    const QPointF first = phone.pointOfImage("quorrel-screenshot1.png");
    phone.drag(first, first - QPointF(0, 200));
    const QPointF raised = phone.pointOfImage("quorrel-screenshot1.png");
    EXPECT_LT(raised.y(), first.y());

    // Mostly sideways, with 20 points of drift downwards. The row must take the whole gesture, so
    // the page's height may differ by no more than 1.
    phone.drag({350, raised.y()}, {40, raised.y() + 20});
    EXPECT_NEAR(phone.pointOfImage("quorrel-screenshot3.png").y(), raised.y(), 1);
}

}  // namespace
}  // namespace tollundra
