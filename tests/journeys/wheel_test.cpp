#include "framework/screen_names.h"
#include "journeys/support/journey.h"
#include "journeys/uploads/pages_asked.h"
#include "platform/display/text.h"
#include "protocol/share_code.h"
#include "server/sample/welcome.h"

namespace tollundra {
namespace {

using testing::Gt;
using testing::SizeIs;

// Where the texts in sight that are seen once stand, across or down the screen.
QMap<QString, double> placesOfTexts(bool across) {
    QMap<QString, double> places;
    QStringList repeated;
    for (const Sighting& seen : sightings(isTextContaining(""))) {
        const QString text = dynamic_cast<const Text&>(*seen.leaf).text();
        if (places.contains(text)) repeated << text;
        places[text] = across ? seen.point.x() : seen.point.y();
    }
    for (const QString& text : repeated) places.remove(text);
    return places;
}

// More of the texts seen both times have come a good way towards the start of the screen (up or left), or away from
// it, than have gone the other way. A text may be seen twice, once in each.
bool hasScrolled(const QMap<QString, double>& before, const QMap<QString, double>& after, bool towardsStart) {
    int rightWay = 0;
    int wrongWay = 0;
    for (const auto& [text, place] : after.asKeyValueRange()) {
        if (!before.contains(text)) continue;
        const double step = towardsStart ? before[text] - place : place - before[text];
        rightWay += step > 10 ? 1 : 0;
        wrongWay += step < -1 ? 1 : 0;
    }
    return rightWay > wrongWay;
}

// The sample community, where every screen has more than a screenful: the newcomer's profile by a long bios.
class WheelJourney : public testing::Test {
protected:
    // Whether these notches scroll the screen, up and down or across.
    bool scrollsBy(QPointF at, double notchesDown, double notchesRight = 0, bool across = false) {
        const auto before = placesOfTexts(across);
        phone.turnWheel(at, notchesDown, notchesRight);
        return hasScrolled(before, placesOfTexts(across), notchesDown + notchesRight > 0);
    }

    WheelJourney() {
        community.transact(
            [this](const server::Context& context) { server::welcomeNewcomer(context, Community::user(context, me)); });
        community.call("updateBios", {{"bios", QString("Digs down.\n").repeated(20)}}, me);
    }

    Community community{Community::Start::WithSample};
    Player me = community.addUser("Newcomer");
    Phone phone{community, {.player = me}};
};

TEST_F(WheelJourney, ScrollsEveryScreenThatADragScrolls) {
    const std::pair<const char*, std::function<void(Phone&)>> ways[] = {
        {"seeds", [](Phone&) {}},
        {"servers", [](Phone& phone) { phone.chooseFromMenu("Servers"); }},
        {"news", [](Phone& phone) { phone.chooseFromMenu("News"); }},
        {"updates", [](Phone& phone) { phone.chooseFromMenu("Updates"); }},
        {"commands", [](Phone& phone) { phone.chooseFromMenu("Commands"); }},
        {"videos", [](Phone& phone) { phone.chooseFromMenu("Videos"); }},
        {"statistics", [](Phone& phone) { phone.chooseFromMenu("Statistics"); }},
        {"help", [](Phone& phone) { phone.chooseFromMenu("Help"); }},
        {"the partner server", [](Phone& phone) { phone.jumpTo(screens::kQuorrel); }},
        {"an upload", [](Phone& phone) { phone.openLink("tollundra://swkTM"); }},
        {"the stream", [](Phone& phone) { phone.chooseFromMenu("Stream"); }},
        {"my profile", [](Phone& phone) { phone.chooseFromMenu("My profile"); }},
    };
    for (const auto& [screen, goThere] : ways) {
        SCOPED_TRACE(screen);
        phone.launch();
        goThere(phone);
        for (const QPointF at : {QPointF(187, 250), QPointF(187, 550)}) {
            EXPECT_TRUE(scrollsBy(at, 2)) << at.y();
            EXPECT_TRUE(scrollsBy(at, -2)) << at.y();
        }
        phone.quit();
    }
}

TEST_F(WheelJourney, LeavesThePageUnderACoverStill) {
    const qint64 seed = community.addUpload({.description = QString("Walk on.\n").repeated(80)});
    phone.launch();
    phone.openLink(shareLink(QString::number(seed)));
    phone.tap("Seed ID:");
    ASSERT_TRUE(phone.seesImage("copyseed.png"));
    for (const QPointF at : {QPointF(187, 250), QPointF(187, 550)}) {
        EXPECT_FALSE(scrollsBy(at, 5)) << at.y();
        EXPECT_FALSE(scrollsBy(at, -5)) << at.y();
    }
    phone.tapAt({100, 100});
    EXPECT_TRUE(scrollsBy({187, 550}, 5));
}

TEST_F(WheelJourney, PagesTheListAndFoldsItsToolbarAway) {
    phone.launch();
    phone.turnWheel({187, 400}, 2);
    EXPECT_FALSE(phone.seesImage("categories.png"));
    for (int turns = 0; turns < 20 && uploads::pagesAsked().size() < 2; ++turns) phone.turnWheel({187, 400}, 10);
    EXPECT_THAT(uploads::pagesAsked(), SizeIs(Gt(1)));

    phone.turnWheel({187, 400}, -2);
    EXPECT_TRUE(phone.seesImage("categories.png"));
}

TEST_F(WheelJourney, ARowThatScrollsSidewaysFollowsTheSidewaysWheelAndTheOnlyOne) {
    phone.launch();
    phone.tap("PC");
    phone.tap("...");
    const QPointF worldTypes(250, phone.pointOf("World type:").y());
    EXPECT_TRUE(scrollsBy(worldTypes, 0, 3, true));
    EXPECT_TRUE(scrollsBy(worldTypes, 0, -3, true));
    // The only wheel of most mice moves it too.
    EXPECT_TRUE(scrollsBy(worldTypes, 3, 0, true));

    // Inside a page the vertical wheel moves the page.
    phone.jumpTo(screens::kQuorrel);
    const QPointF strip = phone.pointOfImage("quorrel-screenshot2.png");
    phone.turnWheel(strip, 0, 3);
    EXPECT_LT(phone.pointOfImage("quorrel-screenshot2.png").x(), strip.x() - 100);
    EXPECT_TRUE(scrollsBy(strip, 3));
}

}  // namespace
}  // namespace tollundra
