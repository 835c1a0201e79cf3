/*
 * Checks the video feeds, pictures and pages that the server gives out. Most tests share a fixture
 * that puts twelve videos titled "<Tour> 1" and up into a running server and asks for them over
 * HTTP. The test of painted pictures instead drives a dispatcher directly, because it looks at a
 * reply before any deferred work is done.
 */
#include <gmock/gmock.h>

#include <QImage>
#include <QTemporaryDir>

#include "protocol/escaping.h"
#include "protocol/json.h"
#include "server/dispatch/dispatcher.h"
#include "server/game_status/prober.h"
#include "server/storage/store.h"
#include "support/printers.h"
#include "support/test_videos.h"

namespace tollundra::server {
namespace {

using testing::ElementsAre;

class VideoService : public testing::Test {
protected:
    VideoService() { setVideos(community, makeVideos(community, "alpha", "<Tour>", 12)); }

    // Goes by the body alone: a reply without feed entries, such as an error, gives an empty list.
    QStringList titles(const QString& feed) const {
        QStringList found;
        const QJsonValue reply = community.get("video/feeds/api/" + feed).object();
        for (const QJsonValue entry : reply["feed"]["entry"].toArray()) found << entry["title"]["$t"].toString();
        return found;
    }

    QJsonValue scriptEntry(const QString& feed) const {
        const QByteArray body = community.get("video/feeds/api/" + feed).body;
        // Strips the script call around the JSON, 28 bytes before it and 2 after, so a callback
        // name of another length breaks the parsing.
        return json::parseObject(body.mid(28).chopped(2)).value().value("entry");
    }

    Community community;
};

TEST_F(VideoService, ListFeedsAreOrderedSearchedAndPaged) {
    EXPECT_THAT(titles("uploads/alpha?start-index=2&max-results=2&order=date"), ElementsAre("<Tour> 2", "<Tour> 3"));
    EXPECT_THAT(titles("categories/1?start-index=&max-results=1&order=viewCount"), ElementsAre("<Tour> 12"));
    // The query decodes to "R> 1" and matches whatever the case: videos 1, 10, 11 and 12. Paging
    // counts from 1 and comes after the search, so index 3 starts at 11.
    EXPECT_THAT(titles("uploads/alpha?start-index=3&max-results=50&q=R%3E%201"), ElementsAre("<Tour> 11", "<Tour> 12"));
    EXPECT_THAT(titles("uploads/beta?max-results=50"), ElementsAre());
    EXPECT_EQ(community.get("video/feeds/api/categories/0").status, 404);
}

TEST_F(VideoService, ScriptFeedsNameAVideoAndAChannelWhosePicturesExist) {
    const QJsonValue video = scriptEntry("videos/alpha3?v=2&alt=json-in-script");
    EXPECT_EQ(video["author"][0]["uri"]["$t"].toString().mid(42), "alpha");
    EXPECT_TRUE(video["published"]["$t"].toString().endsWith(".000Z"));
    EXPECT_TRUE(video["media$group"]["media$content"][0]["url"].toString().contains("/v/alpha3?"));
    EXPECT_FALSE(QImage::fromData(community.get("video/vi/alpha3/default.jpg").body).isNull());

    const QString picture = scriptEntry("users/alpha")["media$thumbnail"]["url"].toString();
    // The feed gives a whole address, while get() wants a path below the site.
    EXPECT_FALSE(QImage::fromData(community.get(picture.mid(community.site().size())).body).isNull());

    const ServerReply unknown = community.get("video/feeds/api/videos/nothing");
    EXPECT_EQ(unknown.status, 400);
    EXPECT_TRUE(unknown.text().contains("Invalid id"));
}

TEST_F(VideoService, APaintedPictureIsResizedAsAFileIs) {
    // The inner address is escaped so that it stays one query value.
    const ServerReply resized =
        community.get("resize?resize_w=60&resize_h=40&url=" + urlEscape(community.site() + "video/vi/alpha3/1.jpg"));
    EXPECT_EQ(QImage::fromData(resized.body).size(), QSize(60, 40));
    EXPECT_EQ(
        community.get("resize?resize_w=60&resize_h=40&url=" + urlEscape(community.site() + "video/vi/alpha3/4.jpg"))
            .status,
        404);
}

TEST(VideoPictures, ArePaintedOnTheWorkersAndTheHostsOwnReadAtOnce) {
    // Declared first so that the folder outlives the store that works in it.
    const QTemporaryDir folder;
    const server::Folder data(folder.path(), server::Durability::Unsynced);
    data.write("channels.json", R"({"partners": [{"name": "Alpha", "channelname": "alpha"}]})");
    server::Store store({.dataDir = folder.path(), .durability = server::Durability::Unsynced});
    server::GameStatusProber gameStatus;
    server::Dispatcher dispatcher(store, gameStatus, server::allSubjects(), [](const QString&) {});
    const auto get = [&](const QString& path) {
        return dispatcher.respondHere({.path = path, .headers = {{"host", "localhost"}}});
    };

    const server::Reply painted = get("video/channels/alpha.jpg");
    EXPECT_TRUE(painted.later);
    EXPECT_TRUE(painted.body.isEmpty());
    EXPECT_EQ(get("video/channels/beta.jpg").status, server::Status::NotFound);

    // The same dispatcher serves both requests, so a file put under site/ takes the place of the
    // painted picture without a restart.
    data.write("site/video/channels/alpha.jpg", "own");
    const server::Reply own = get("video/channels/alpha.jpg");
    EXPECT_FALSE(own.later);
    EXPECT_EQ(own.body, "own");
}

TEST_F(VideoService, PagesEscapeTheHostsTexts) {
    for (const char* path :
         {"embed/alpha1", "watch/alpha1", "user/alpha/videos", "subscription_center?add_user=alpha"}) {
        const ServerReply page = community.get(QString("video/") + path);
        // An error page would not hold the title either, so the status is checked first.
        EXPECT_EQ(page.status, 200) << path;
        EXPECT_FALSE(page.text().contains("<Tour>")) << path;
    }
}

}  // namespace
}  // namespace tollundra::server
