/*
 * Drives the versions drawer by touch to find out where it comes to rest, how it trails a finger
 * past its ends, and when touching a version counts as a tap. The fixture launches the phone
 * before it builds the drawer on the stage, and the tests then read the drawer's y after a pull or
 * in the middle of one.
 */
#include "uploads/lists/versions_drawer.h"

#include "core/app_info.h"
#include "journeys/uploads/pages_asked.h"
#include "platform/input/pointer.h"

namespace tollundra::uploads {
namespace {

class VersionsDrawerJourney : public Journey {
protected:
    VersionsDrawerJourney() {
        phone.launch();
        drawer = makeVersions(stage(), "iOS");
        version = appInfo().versionsOf("Seeds", "iOS").first();
    }

    void pull(const QString& text, double distance) {
        phone.drag(phone.pointOf(text), phone.pointOf(text) + QPointF(0, distance));
    }

    static constexpr double kRest = 577;
    static constexpr double kOpen = 487.5;
    Ref<VersionsDrawer> drawer;
    QString version;
};

TEST_F(VersionsDrawerJourney, TurnsOnlyAfterAFirmPull) {
    phone.tap("Versions");
    EXPECT_EQ(drawer->y(), kRest);

    // The rows share one drawer, so each starts where the one before ended: -13 is too short to
    // open it, 40 pushes it down from rest and it comes back, -15 opens it, -60 leaves it open, 13
    // is too short to close it and 15 closes it. Reordering the rows changes what they prove.
    for (const auto& [distance, end] :
         {std::pair(-13, kRest), {40, kRest}, {-15, kOpen}, {-60, kOpen}, {13, kOpen}, {15, kRest}}) {
        pull("Versions", distance);
        EXPECT_EQ(drawer->y(), end) << distance;
    }
}

TEST_F(VersionsDrawerJourney, BeyondEitherEndItFollowsOnlyByTheSquareRoot) {
    const auto overshoot = [this](double distance) {
        const QPointF tab = phone.pointOf("Versions");
        pointer().press(tab);
        for (const double part : {distance / 2, distance}) {
            pointer().move(tab + QPointF(0, part));
            phone.wait(20ms);
        }
        // Read while the finger is still down, because the release lets the drawer return to its
        // end.
        const double y = drawer->y();
        pointer().release(tab + QPointF(0, distance));
        phone.settle();
        return y;
    };
    // 16 beyond the end moves it by sqrt(16) = 4, to 581; the open end mirrors this at 487.5 - 4 =
    // 483.5.
    EXPECT_EQ(overshoot(16), kRest + 4);
    EXPECT_EQ(drawer->y(), kRest);

    pull("Versions", -50);
    EXPECT_EQ(overshoot(-16), kOpen - 4);
    EXPECT_EQ(drawer->y(), kOpen);
}

TEST_F(VersionsDrawerJourney, ATapOnAVersionFiltersTheListAndADragDoesNot) {
    pull("Versions", -50);
    // This drag begins on a version and closes the drawer, yet must not choose that version.
    pull(version, 30);
    EXPECT_EQ(drawer->y(), kRest);
    EXPECT_EQ(creator::getSceneProperties().version, "All");

    pull("Versions", -50);
    phone.tap(version);
    EXPECT_EQ(wire().last("getSeeds").params["version"], version);
    EXPECT_EQ(pagesAsked().back(), std::pair(0, 50));
}

}  // namespace
}  // namespace tollundra::uploads
