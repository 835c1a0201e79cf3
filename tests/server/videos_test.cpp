#include <gmock/gmock.h>

#include <QImage>

#include "protocol/json.h"
#include "support/printers.h"
#include "support/test_videos.h"

namespace tollundra::server {
namespace {

using testing::ElementsAre;

class VideoService : public testing::Test {
protected:
    VideoService() { setVideos(community, makeVideos(community, "alpha", "<Tour>", 12)); }

    QStringList titles(const QString& feed) const {
        QStringList found;
        const QJsonValue reply = community.get("video/feeds/api/" + feed).object();
        for (const QJsonValue entry : reply["feed"]["entry"].toArray()) found << entry["title"]["$t"].toString();
        return found;
    }

    QJsonValue scriptEntry(const QString& feed) const {
        const QByteArray body = community.get("video/feeds/api/" + feed).body;
        return json::parseObject(body.mid(28).chopped(2)).value().value("entry");
    }

    Community community;
};

TEST_F(VideoService, ListFeedsAreOrderedSearchedAndPaged) {
    EXPECT_THAT(titles("uploads/alpha?start-index=2&max-results=2&order=date"), ElementsAre("<Tour> 2", "<Tour> 3"));
    EXPECT_THAT(titles("categories/1?start-index=&max-results=1&order=viewCount"), ElementsAre("<Tour> 12"));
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
    EXPECT_FALSE(QImage::fromData(community.get(picture.mid(community.site().size())).body).isNull());

    const ServerReply unknown = community.get("video/feeds/api/videos/nothing");
    EXPECT_EQ(unknown.status, 400);
    EXPECT_TRUE(unknown.text().contains("Invalid id"));
}

TEST_F(VideoService, PagesEscapeTheHostsTexts) {
    for (const char* path :
         {"embed/alpha1", "watch/alpha1", "user/alpha/videos", "subscription_center?add_user=alpha"}) {
        const ServerReply page = community.get(QString("video/") + path);
        EXPECT_EQ(page.status, 200) << path;
        EXPECT_FALSE(page.text().contains("<Tour>")) << path;
    }
}

}  // namespace
}  // namespace tollundra::server
