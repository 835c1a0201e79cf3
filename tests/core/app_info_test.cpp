/*
 * Feeds hand-written replies to parseAppInfo and checks how loosely typed JSON becomes typed
 * settings. parse() joins a test's own members with a fixed content tree, since a reply without
 * appSections is refused. The tests cover the tree, the plain values and the catalogues in turn.
 */
#include "core/app_info.h"

#include "protocol/json.h"
#include "support/core_fixture.h"

namespace tollundra {
namespace {

using AppInfoReply = CoreTest;

// The members must be empty or end in a comma, as the tree follows directly. The tree holds traps:
// 10 sorts before 2 as text, and Lost has a number but no entry of its own.
AppInfo parse(const QByteArray& members) {
    const QByteArray tree = R"("appSections": {"Sections": {"10": "Skins", "0": "Seeds", "2": "Private", "3": "Lost",
        "Seeds": {"sectionType": "section", "custombg": true, "UIDefaultColor": [1, "2", 300],
                  "platforms": {"1": "iOS", "0": "PC", "PC": ["1.8", 1.7], "iOS": []}},
        "Private": {}, "Skins": {"sectionType": "section"}}})";
    return parseAppInfo(json::parseObject('{' + members + tree + '}').value()).value();
}

TEST_F(AppInfoReply, TheContentTreeIsOrderedByItsNumbers) {
    AppInfo info = parse("");
    EXPECT_TRUE(info.addModeratorsSection());
    EXPECT_FALSE(info.addModeratorsSection());
    EXPECT_FALSE(AppInfo().addModeratorsSection());

    QStringList names;
    for (const Section& section : info.appSections) names << (section.isListed ? "" : "hidden ") + section.name;
    // The order is by number, 0, 2, 10, and then the added section. Lost is left out, while
    // Private, which has no sectionType, stays as a hidden one.
    EXPECT_EQ(names, QStringList({"Seeds", "hidden Private", "Skins", "Moderators"}));
    EXPECT_EQ(info.platformsOf("Seeds"), QStringList({"PC", "iOS"}));
    EXPECT_EQ(info.versionsOf("Seeds", "PC"), QStringList({"1.8", "1.7"}));
    EXPECT_EQ(info.versionsOf("Nowhere", "PC"), QStringList());
    EXPECT_EQ(info.section("Seeds")->UIDefaultColor, QColor(1, 2, 255));
    EXPECT_EQ(info.section("Skins")->UIDefaultColor, std::nullopt);
}

TEST_F(AppInfoReply, NumbersMayBeTextAndNonsenseLeavesTheDefault) {
    const AppInfo info = parse(R"("background_refresh_time": "30000", "pm_polltime": 0, "networkTimeout": "soon",
        "commentExhaustTime": 0, "uploadExhaustData": {"max_amount": "2"}, "set_gamecenter": false,)");
    // The reply counts in milliseconds, so 30000 makes 30 s. A zero gives 5 s for pm_polltime but
    // is kept as zero for commentExhaustTime.
    EXPECT_EQ(info.backgroundRefreshTime, 30s);
    EXPECT_EQ(info.pm_polltime, 5s);
    EXPECT_EQ(info.networkTimeout, 90s);
    EXPECT_EQ(info.commentExhaustTime, 0s);
    EXPECT_EQ(info.comment_expire, 1209600s);
    EXPECT_EQ(info.uploadExhaustData.max_amount, 2);
    EXPECT_FALSE(info.set_gamecenter);
    EXPECT_FALSE(parseAppInfo({{"showAds", true}}));
}

TEST_F(AppInfoReply, CataloguesComeAsListsOrAsTables) {
    const AppInfo info = parse(R"("moderators": {"G:1": true},
        "minecrafttvchannels": [[{"name": "A", "checked": true}], [], [{"label": "Mods"}, {"label": "Maps"}]],
        "otherApps": {"b": {"label": "../Out"}, "7": {"label": "First"}},
        "miniGames": [{"label": "Hop", "gameid": 3, "highscore": true}],
        "worldTypes": {"Seeds": {"PC": [{"type": "Flat", "localFilename": "wt-flat.png"}]}},)");
    EXPECT_TRUE(info.moderators.contains("G:1"));
    EXPECT_TRUE(info.minecrafttvchannels->partners.at(0).checked);
    // The first inner list holds the partners and the third the categories, whose sections count
    // from 1, so index 1 has section 2.
    EXPECT_EQ(info.minecrafttvchannels->categories.at(1).section, "2");
    EXPECT_EQ(info.otherApps.at(0).icon, File::temporary("otherApps-First.png"));
    EXPECT_FALSE(info.otherApps.at(1).icon.path().contains("/Out"));
    EXPECT_EQ(info.miniGames.at(0).gameid.json(), 3);
    EXPECT_EQ(info.worldTypesOf("Seeds", "PC").at(0).localFile.name(), "wt-flat.png");
}

}  // namespace
}  // namespace tollundra
