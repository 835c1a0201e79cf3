/*
 * Checks the actions behind an upload's page by sending them through community.call or
 * community.get and comparing the status, text or JSON that comes back. The players and the upload
 * are inherited by the fixture; its helpers read an upload back as its listed record or as one
 * viewer's state, so a test changes something with one call and sees it through another. The later
 * tests turn to game server status and sharing pages.
 */
#include <gmock/gmock.h>

#include "server/rights.h"

namespace tollundra {
namespace {

class UploadPageActions : public Rights {
protected:
    // Asks as the owner. A seed that is not found gives an empty object, as Qt's JSON lookups
    // yield undefined instead of failing.
    QJsonObject recordOf(qint64 id) const {
        return community.call("get_specific_seed", {{"seedid", id}}, owner).object()["seeds"][0].toObject();
    }

    // Asking is itself a visit: it can raise the view count, and one test calls it for that alone.
    QJsonObject stateFor(const Player& viewer, qint64 id) const {
        return community.call("getUserUploadData", {{"seedid", id}}, viewer).object();
    }

    static QJsonObject edit(qint64 id, const QString& title, const QString& version = "") {
        return {{"seedid", id}, {"seed", title}, {"version", version}, {"directions", "Dig down."}};
    }
};

TEST_F(UploadPageActions, Rights) {
    const QJsonObject named{{"seedid", upload}};
    const qint64 hidden = community.addUpload({.owner = owner, .category = "Private"});
    // The rows need their order: the owner's delete answers 200 once and then 404, so it has to
    // follow the rows that need the upload.
    expectRights({
        {"getUserUploadData", named, nobody, 200},
        {"getUserUploadData", {{"seedid", "a-video"}, {"category", "Videos"}}, nobody, 200},
        {"exportedSkin", named, nobody, 200},
        {"exportedSkin", {{"seedid", hidden}}, stranger, 404},
        {"rate", {{"seedid", upload}, {"rating", 5}}, nobody, 403},
        {"rate", {{"seedid", upload}, {"rating", 6}}, stranger, 400},
        {"rate", {{"seedid", hidden}, {"rating", 5}}, stranger, 404},
        {"rate", {{"seedid", upload}, {"rating", 5}}, owner, 200},
        {"stickyUpload", named, moderator, 403},
        {"stickyUpload", named, owner, 200},
        {"edit_seed", edit(upload, "Mine now"), stranger, 403},
        {"edit_seed", edit(upload, "Mine now"), impostor, 403},
        {"edit_seed", edit(upload, "Renamed", "no such version"), owner, 400},
        {"edit_seed", edit(upload, ""), owner, 200},
        {"delete_seed", named, moderator, 403},
        {"delete_seed", named, impostor, 403},
        {"delete_seed", named, owner, 200},
        {"delete_seed", named, owner, 404},
    });
    EXPECT_FALSE(stateFor(stranger, hidden).contains("category"));
}

TEST_F(UploadPageActions, AVisitCountsOnceADayAndASecondRatingReplacesTheFirst) {
    EXPECT_EQ(stateFor(stranger, upload)["rating"], "Has not rated");
    // The 2 replaces the 5, so there is one vote and the stars are 2, not 7.
    for (const int stars : {5, 2}) community.call("rate", {{"seedid", upload}, {"rating", stars}}, stranger);
    EXPECT_EQ(stateFor(stranger, upload)["rating"], 2);
    EXPECT_EQ(recordOf(upload)["votes"], 1);
    EXPECT_EQ(recordOf(upload)["stars"], 2);
    EXPECT_EQ(recordOf(upload)["views"], 1);

    community.advance(std::chrono::hours(25));
    stateFor(stranger, upload);
    EXPECT_EQ(recordOf(upload)["views"], 2);
}

TEST_F(UploadPageActions, OnlyTheTitleOfALivingSeedIsTaken) {
    const qint64 other = community.addUpload({.title = "Mesa", .owner = stranger});
    EXPECT_EQ(community.call("edit_seed", edit(upload, "Mesa"), owner).text(), "Taken");
    // A seed's own title is no clash with itself.
    EXPECT_EQ(community.call("edit_seed", edit(other, "Mesa"), stranger).text(), "Edited");

    community.call("delete_seed", {{"seedid", other}}, stranger);
    EXPECT_EQ(community.call("edit_seed", edit(upload, "Mesa"), owner).text(), "Edited");
    EXPECT_EQ(recordOf(upload)["directions"], "Dig down.");
}

TEST_F(UploadPageActions, AGameServersStatusComesFromTheHostsTable) {
    community.setHostFile("game_servers",
                          QJsonObject{{"up.example:1", QJsonObject{{"name", "Up"}, {"players", 3}, {"maxPlayers", 9}}},
                                      {"down.example:1", QJsonObject{{"online", false}}}});
    // Port 1 completes the table's keys; the capital in Up.example must still find up.example:1.
    const auto statusOf = [this](const char* ip, const char* platform) {
        return community.call("getMinecraftServerInfo", {{"ip", ip}, {"port", 1}, {"platform", platform}}).text();
    };
    EXPECT_EQ(statusOf("Up.example", "iOS"), R"({"HostName":"Up","MaxPlayers":9,"Players":3,"playersList":false})");
    EXPECT_EQ(statusOf("up.example", "PC"), R"(["","","","Up",3,9])");
    EXPECT_EQ(statusOf("down.example", "PC"), "");
    EXPECT_EQ(statusOf("unknown.example", "iOS"), "");
}

TEST_F(UploadPageActions, SharingPagesShowOutsideTextAsText) {
    // Decoded, the second value starts with a quote and a closing bracket, which would end an HTML
    // attribute if written out as it came.
    const ServerReply tweet = community.get("twitter/intent/tweet?text=%3Cscript%3E&url=%22%3E%3Cscript%3E");
    EXPECT_TRUE(tweet.body.contains("&lt;script&gt;"));
    EXPECT_FALSE(tweet.body.contains("<script>"));
    EXPECT_EQ(community.get("game/profile/skin/remote?url=http://elsewhere.example/a.png").status, 400);
}

}  // namespace
}  // namespace tollundra
