/*
 * Fetches the pages of a running community server and checks who may read commands, who may use
 * the Express action, and that no page repeats markup unescaped. Two host files are filled with
 * text holding "<x>", then settings for a Pro and a Lite build supply full addresses on that same
 * server. Each address is cut down to its path, requested, and its body searched for one fragment
 * that must be there and one that must not.
 */
#include "server/rights.h"
#include "support/recording_services.h"

namespace tollundra {
namespace {

using testing::HasSubstr;
using testing::Not;

using ExtrasServer = Rights;

TEST_F(ExtrasServer, AnyoneReadsCommandsButOnlyModeratorsWriteExpress) {
    // The three Express rows send the same keys, so the different statuses can come from nothing
    // but the player who asks.
    expectRights({
        {"fetch_commands", {{"searchString", ""}}, nobody, 200},
        {"hasEmailedExpress", {{"nickname", "Moderator"}}, nobody, 403},
        {"hasEmailedExpress", {{"nickname", "Moderator"}}, stranger, 403},
        {"hasEmailedExpress", {{"nickname", "Moderator"}}, moderator, 200},
    });
}

TEST_F(ExtrasServer, EveryPageThatTheShippedSettingsNameExistsAndEscapesWhatItShows) {
    community.setHostFile("news", QJsonArray{QJsonObject{{"id", 1}, {"header", "<x>Header"}, {"text", "<x>Text"}}});
    community.setHostFile("apps", QJsonObject{{"miniGames", QJsonArray{QJsonObject{{"label", "<x>Game"}}}}});
    const BuildSettings pro = testSettings(community.site());
    const BuildSettings lite = testSettings(community.site(), Edition::Lite, true);

    // The tweet and link rows carry their markup percent-encoded in the query, so text echoed from
    // a request is tested as well as text from the host files.
    const std::vector<std::pair<QString, const char*>> pages{
        {pro.site, "Tollundra Pro"},
        {pro.storePage, "Tollundra Pro"},
        {lite.storePage, "Tollundra Lite"},
        {lite.proAppStorePage, "Tollundra Pro"},
        {lite.proAndroidStorePage, "Tollundra Pro"},
        {lite.proAndroidShortLink, "Tollundra Pro"},
        {lite.facebookShareLink, "Tollundra Pro"},
        {pro.reviewPage, "Reviews"},
        {lite.reviewPage, "Reviews"},
        {pro.otherAppsPage, "&lt;x&gt;Game"},
        {pro.twitterPage, "&lt;x&gt;Header"},
        {pro.facebookPage, "&lt;x&gt;Text"},
        {pro.twitterRoot + "intent/tweet?text=%3Cx%3ETweet", "&lt;x&gt;Tweet"},
        {pro.facebookRoot + "sharer/sharer.php?u=%3Cx%3ELink", "&lt;x&gt;Link"},
        {pro.gameSiteRoot + "profile/skin/remote?url=" + pro.site + "skin.png", "skin.png"},
        {pro.partnerSiteRoot + "serverlist/", "<table"},
        {pro.gamercardRoot + "en-US/Alex.card", "Alex"},
    };
    for (const auto& [address, text] : pages) {
        SCOPED_TRACE(address.toStdString());
        // Dropping as many characters as the site has leaves the path: site + "serverlist/"
        // becomes "serverlist/". An address outside the site would be cut at the wrong place.
        const ServerReply page = community.get(address.mid(community.site().size()));
        EXPECT_EQ(page.status, 200);
        EXPECT_THAT(page.body.toStdString(), HasSubstr(text));
        EXPECT_THAT(page.body.toStdString(), Not(HasSubstr("<x>")));
    }
}

}  // namespace
}  // namespace tollundra
