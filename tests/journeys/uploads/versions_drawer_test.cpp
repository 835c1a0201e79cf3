#include "uploads/lists/versions_drawer.h"

#include "core/app_info.h"
#include "journeys/uploads/pages_asked.h"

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

    for (const auto& [distance, end] :
         {std::pair(-13, kRest), {40, kRest}, {-15, kOpen}, {-60, kOpen}, {13, kOpen}, {15, kRest}}) {
        pull("Versions", distance);
        EXPECT_EQ(drawer->y(), end) << distance;
    }
}

TEST_F(VersionsDrawerJourney, ATapOnAVersionFiltersTheListAndADragDoesNot) {
    pull("Versions", -50);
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
