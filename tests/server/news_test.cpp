/*
 * Places news, updates and tweets as the host's files on a test server and checks how they are
 * read, paged, shown as pages and announced. Reading needs no player, while subscribing needs a
 * push token. Announcing compares the files with what earlier runs have seen, so the last test
 * runs it once before anything new is added.
 */
#include "server/model/bulletins.h"
#include "server/model/identity.h"
#include "server/model/push.h"
#include "server/rights.h"

namespace tollundra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using NewsServer = Rights;

// A value that is missing or no string comes out as an empty string, so an id sent as a number
// would fail the comparison.
QStringList column(const QJsonValue& records, const QString& key) {
    QStringList values;
    for (const auto& record : records.toArray()) values << record.toObject().value(key).toString();
    return values;
}

TEST_F(NewsServer, AnyoneMayReadButSubscribingTakesAToken) {
    expectRights({
        {"getNews", {{"start", 0}, {"pop", 30}}, nobody, 200},
        {"getUpdates", {{"platform", "PC"}, {"start", 0}, {"pop", 30}}, nobody, 200},
        {"getMojangTweets", {{"sort", "older"}, {"start", "x"}, {"pop", 1}}, nobody, 400},
        {"checkNewsSubscription", {{"pushtoken", ""}}, nobody, 200},
        {"news_subscribe", {{"pushtoken", ""}}, owner, 400},
        {"snapshots_subscribe", {{"pushtoken", "t"}}, nobody, 200},
    });
}

TEST_F(NewsServer, TweetsArePagedByUnsignedIdsInBothDirections) {
    // The largest unsigned 64-bit number. It does not fit a signed integer, and compared as text
    // "999" would come after "1000", so the ids must be ordered as unsigned numbers.
    const QString huge = "18446744073709551615";
    QJsonArray tweets;
    for (const QString& id : QStringList{"1000", huge, "999", "5"}) tweets.append(QJsonObject{{"id", id}});
    community.setHostFile("tweets", tweets);

    // With two to a page, "older" from 0 starts at the newest and leaves 999 and 5, hence
    // loadMore. "Newer" than 5 gives the nearest two in rising order, and loadMore stays false
    // although the huge id remains.
    const struct {
        const char* sort;
        QJsonValue from;
        QStringList ids;
        bool loadMore;
    } cases[] = {
        {"older", 0, {huge, "1000"}, true},     {"older", "1000", {"999", "5"}, false}, {"newer", 0, {}, false},
        {"newer", "5", {"999", "1000"}, false}, {"newer", "1000", {huge}, false},
    };
    for (const auto& [sort, from, ids, loadMore] : cases) {
        const QJsonObject reply =
            community.call("getMojangTweets", {{"sort", sort}, {"start", from}, {"lastTweetID", from}, {"pop", 2}})
                .object();
        EXPECT_EQ(column(reply["tweets"], "id_str"), ids);
        EXPECT_EQ(reply["loadMore"], loadMore);
    }
}

TEST_F(NewsServer, PagesShowTheHostsTextAsText) {
    community.setHostFile("news", QJsonArray{QJsonObject{{"id", 7}, {"header", "<b>"}, {"article", "a <i> b"}}});
    community.setHostFile("tweets", QJsonArray{QJsonObject{{"id", "7"}, {"text", "a <i> b"}}});
    for (const QString path : {"news/", "twitter/status/"}) {
        // The markup has to arrive escaped, or the host's text would become part of the page.
        const std::string page = community.get(path + "7").body.toStdString();
        EXPECT_THAT(page, HasSubstr("a &lt;i&gt; b"));
        EXPECT_THAT(page, Not(HasSubstr("<b>")));
        EXPECT_EQ(community.get(path + "8").status, 404);
    }
}

TEST_F(NewsServer, WhatTheHostAddsReachesItsSubscribersOnce) {
    const QJsonObject known{{"id", 1}, {"header", "Known"}};
    community.setHostFile("news", QJsonArray{known});
    // Makes the known item old news before anyone subscribes; otherwise the next run would
    // announce it along with the fresh one.
    community.transact(server::announceNewBulletins);
    community.transact([&](const server::Context& context) {
        server::registerPushToken(context, "reader", server::deviceHash(owner.identifier),
                                  Community::user(context, owner));
    });
    community.call("news_subscribe", {{"pushtoken", "reader"}}, owner);
    // A device without a player, as one is once signed out, is told of news and updates as well.
    community.call("news_subscribe", {{"pushtoken", "anonymous"}}, nobody);
    community.call("snapshots_subscribe", {{"pushtoken", "anonymous"}}, nobody);

    community.setHostFile("news", QJsonArray{QJsonObject{{"id", 2}, {"header", "Fresh"}}, known});
    // Its id is 1, like that of the known news item, and it still counts as new: each kind has ids
    // of its own.
    community.setHostFile("updates", QJsonArray{QJsonObject{{"id", 1}, {"version", "1.9"}, {"platform", "PC"}}});
    community.transact(server::announceNewBulletins);
    // The second run finds nothing new, so each push below must appear just once.
    community.transact(server::announceNewBulletins);

    const auto pushesOf = [&](const QString& token) {
        QStringList pushes;
        community.transact([&](const server::Context& context) {
            for (const auto& push : Community::handOverPushes(context, token)) {
                pushes << push.custom["t"].toString() + ": " + push.alert;
            }
        });
        return pushes;
    };
    // No snapshot here, because this token subscribed to news alone.
    EXPECT_THAT(pushesOf("reader"), ElementsAre("news: Fresh"));
    EXPECT_THAT(pushesOf("anonymous"), ElementsAre("news: Fresh", "snapshot: Minecraft 1.9 is out for PC!"));
    // Only news leaves an entry in the owner's list, since the snapshot subscription belongs to a
    // token without a player.
    EXPECT_THAT(community.notificationsOf(owner), ElementsAre("Fresh"));
}

}  // namespace
}  // namespace tollundra
