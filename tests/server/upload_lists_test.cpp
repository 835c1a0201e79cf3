/*
 * Asks the actions that list uploads for pages and checks who may see a list, what is in it and in
 * which order. query() supplies the keys of a plain first page, which each test changes where it
 * needs to; page() sends them and titles() keeps the titles in the order received. Uploads get
 * their place in time from an age or from advancing the community's clock, and change() writes to
 * the database directly for states such as pending or pinned.
 */
#include "server/model/reactions.h"
#include "server/rights.h"

namespace tollundra::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The first page of Seeds for iOS, but for the given keys.
QJsonObject query(const QJsonObject& changes = {}) {
    QJsonObject keys{{"category", "Seeds"}, {"platform", "iOS"}, {"section", "all"}, {"start", 0}, {"pop", 30}};
    // insert() replaces a key that is already there and adds one that is not, so "category"
    // overrides Seeds while "fetchUdid" comes on top.
    for (const QString& key : changes.keys()) keys.insert(key, changes[key]);
    return keys;
}

using UploadListRights = Rights;

TEST_F(UploadListRights, OwnListsAreForTheirOwnerAndFlaggedOnesForModerators) {
    // The keys name the owner whoever asks, so in the rows below only the asking player varies.
    const auto ownList = [&](const char* section) { return query({{"section", section}, {"fetchUdid", owner.udid}}); };
    // The first pair is written out so that the type of the list can be deduced; the bare braces
    // after it follow that type.
    for (const auto& [action, section] : {std::pair{"getFavs", "favorites"},
                                          {"get_history", "history"},
                                          {"get_stream", "stream"},
                                          {"getSeeds", "favorites"},
                                          {"getSeeds", "history"},
                                          {"getSeeds", "stream"},
                                          {"getSeeds", "myseeds"}}) {
        // Most of these lists can be reached by more than one action or section name, and each way
        // in has to keep the same rights.
        expectRights({{action, ownList(section), owner, 200},
                      {action, ownList(section), stranger, 403},
                      {action, ownList(section), impostor, 403},
                      {action, ownList(section), nobody, 403}});
    }

    const qint64 hidden = community.addUpload({.owner = owner, .category = "Private"});
    // With the same "fetchUdid", "userseeds" is open to nobody while "myseeds" above is not. The
    // last row gets 404 and not 403, the same answer as for an upload that does not exist.
    expectRights({
        {"getSeeds", query(), nobody, 200},
        {"getSeeds", query({{"start", -1}}), nobody, 400},
        {"getSeeds", ownList("userseeds"), nobody, 200},
        {"getSeeds", query({{"category", "Moderators"}}), stranger, 403},
        {"getSeeds", query({{"category", "Moderators"}}), moderator, 200},
        {"getSeeds", ownList("flaggeduploads"), owner, 403},
        {"get_flaggedUploads", query(), stranger, 403},
        {"get_flaggedUploads", query(), moderator, 200},
        {"getLatestFeatured", {{"platform", "iOS"}, {"lastFeatureTimestamp", ""}}, nobody, 200},
        {"incrementViews", {{"seedid", upload}}, impostor, 403},
        {"incrementViews", {{"seedid", upload}}, stranger, 200},
        {"addFav", {{"seedid", upload}}, impostor, 403},
        {"addFav", {{"seedid", upload}}, stranger, 200},
        {"addFav", {{"seedid", hidden}}, stranger, 404},
    });
}

class UploadLists : public testing::Test {
protected:
    QJsonObject page(const QJsonObject& changes = {}, const Player& as = {}) const {
        return community.call("getSeeds", query(changes), as).object();
    }

    QStringList titles(const QJsonObject& changes = {}, const Player& as = {}) const {
        QStringList result;
        // A reply without "seeds" gives an empty list, just as a page without uploads does.
        for (const auto& record : page(changes, as)["seeds"].toArray()) result << record[u"seed"].toString();
        return result;
    }

    // The assignments become part of the statement as they stand; the condition added after them
    // limits the change to one upload.
    void change(qint64 id, const Sql& assignments) {
        community.transact([&](const Context& context) {
            context.db.run(Sql("UPDATE uploads SET").add(assignments).add("WHERE id = ?", id));
        });
    }

    // Has to come before the players, whose initialisers add them to it.
    Community community;
    const Player alex = community.addUser("Alex");
    const Player sam = community.addUser("Sam");
};

TEST_F(UploadLists, SortsAndFiltersASection) {
    // Each upload has an age of its own, so the plain order is newest first, and each sort below
    // has a different upload to bring to the front.
    community.addUpload({.title = "new", .version = "0.9", .worldType = "Flat"});
    const qint64 rated = community.addUpload({.title = "rated", .featured = true, .age = 3 * 24h});
    const qint64 loved = community.addUpload({.title = "loved", .age = 20 * 24h});
    const qint64 discussed = community.addUpload({.title = "discussed", .age = 90 * 24h});
    community.addUpload({.title = "desktop", .platform = "PC", .age = 100 * 24h});
    community.rate(alex, rated, 5);
    community.favorite(alex, loved);
    // "new" was added at the present time. A second later, the comment is the most recent event
    // and can carry the 90 days old "discussed" past it.
    community.advance(1s);
    community.comment(alex, discussed, "Still good");

    EXPECT_THAT(titles(), ElementsAre("new", "rated", "loved", "discussed"));
    EXPECT_EQ(titles({{"sort", "ratings"}}).value(0), "rated");
    EXPECT_EQ(titles({{"sort", "favorited"}}).value(0), "loved");
    EXPECT_EQ(titles({{"sort", "recent"}}).value(0), "discussed");
    // The fifth is "desktop", which the iOS lists leave out.
    EXPECT_EQ(titles({{"platform", "All"}}).size(), 5);
    EXPECT_THAT(titles({{"section", "featured"}}), ElementsAre("rated"));
    EXPECT_THAT(titles({{"version", "0.9"}}), ElementsAre("new"));
    EXPECT_THAT(titles({{"worldType", "Flat"}}), ElementsAre("new"));
    EXPECT_THAT(titles({{"searchString", "LOVE"}}), ElementsAre("loved"));
    // Ages of 0 and 3 days fall within a week; 20 days fall within a month only, and 90 days
    // within neither.
    EXPECT_THAT(titles({{"extraSortOptions", "this week"}}), ElementsAre("new", "rated"));
    EXPECT_THAT(titles({{"extraSortOptions", "this month"}}), ElementsAre("new", "rated", "loved"));

    change(discussed, "sticky = 1");
    // "rated" has the five stars, so a sticky upload goes ahead of the chosen sort.
    EXPECT_EQ(titles({{"sort", "ratings"}}).value(0), "discussed");
}

TEST_F(UploadLists, OnlyTheFirstPageOfASectionBringsWhatsHot) {
    const auto ids = community.addSeeds(4);
    // Nothing has been rated yet, so there is no upload to put forward.
    EXPECT_FALSE(page().contains("upotd"));
    community.rate(alex, ids[2], 5);

    // This page itself holds Seed 1 and Seed 2, so the upload put forward is picked from the whole
    // section and not from the page.
    EXPECT_EQ(page({{"pop", 2}})["upotd"][u"seed"].toString(), "Seed 3");
    EXPECT_EQ(page({{"pop", 2}})["loadMore"].toString(), "yes");
    EXPECT_THAT(titles({{"start", 2}, {"pop", 2}}), ElementsAre("Seed 3", "Seed 4"));
    // Start 2 with 2 per page ends exactly at the fourth and last upload, which must not promise
    // another page.
    EXPECT_EQ(page({{"start", 2}, {"pop", 2}})["loadMore"].toString(), "no");
    EXPECT_FALSE(page({{"start", 2}}).contains("upotd"));
    EXPECT_FALSE(page({{"searchString", "Seed"}}).contains("upotd"));
}

TEST_F(UploadLists, APlayersUploadsShowEachViewerTheirShare) {
    community.addUpload({.title = "private", .owner = alex, .category = "Private"});
    // Ages run from private (new) over pending (1h) to pinned (2h), so pinned can come first only
    // because of its pin.
    change(community.addUpload({.title = "pending", .owner = alex, .age = 1h}), "status = 'pending'");
    change(community.addUpload({.title = "pinned", .owner = alex, .age = 2h}), "user_stickied = 1");
    const QJsonObject theirs{{"section", "userseeds"}, {"platform", "User seeds"}, {"fetchUdid", alex.udid}};

    EXPECT_THAT(titles({{"section", "myseeds"}}, alex), ElementsAre("pinned", "private", "pending"));
    // The plain Seeds list leaves out the pending upload even for its owner, and the private one
    // lies in another category.
    EXPECT_THAT(titles({}, alex), ElementsAre("pinned"));
    EXPECT_THAT(titles(theirs, sam), ElementsAre("pinned"));
    EXPECT_THAT(titles({{"section", "stream"}}, sam), IsEmpty());

    community.follow(sam, alex);
    // Following Alex opens the private upload to Sam; the pending one stays hidden.
    EXPECT_THAT(titles(theirs, sam), ElementsAre("pinned", "private"));
    // The stream takes no notice of the pin: private is newer and comes first.
    EXPECT_THAT(titles({{"section", "stream"}}, sam), ElementsAre("private", "pinned"));
}

TEST_F(UploadLists, FavoritesAndHistoryBeginWithTheLatestAddition) {
    const auto ids = community.addSeeds(3);
    const auto toggle = [&](qint64 id) { return community.call("addFav", {{"seedid", id}}, alex).text(); };
    for (const qint64 id : ids) EXPECT_EQ(toggle(id), "Favorited");
    // A second call for the same upload takes it back. Added in the order 1, 2, 3 and without 2,
    // the list reads 3, 1.
    EXPECT_EQ(toggle(ids[1]), "Unfavorited");
    community.transact([&](const Context& context) {
        // Views Seed 2, Seed 1 and Seed 2 again. The repeated view moves Seed 2 to the front and
        // must not list it twice.
        for (const qint64 id : {ids[1], ids[0], ids[1]}) {
            rememberViewed(context, Community::user(context, alex), findUpload(context, id).value());
        }
    });

    EXPECT_THAT(titles({{"section", "favorites"}}, alex), ElementsAre("Seed 3", "Seed 1"));
    EXPECT_THAT(titles({{"section", "history"}}, alex), ElementsAre("Seed 2", "Seed 1"));
    EXPECT_THAT(titles({{"section", "favorites"}}, sam), IsEmpty());
}

TEST_F(UploadLists, CountsWhatWasFeaturedSinceATimeStamp) {
    // Takes any JSON value, so that a stamp from one reply can be handed back exactly as it came.
    const auto since = [&](const QJsonValue& stamp) {
        return community.call("getLatestFeatured", {{"platform", "iOS"}, {"lastFeatureTimestamp", stamp}}).object();
    };
    community.addSeeds(2, {.featured = true});
    community.addUpload({.platform = "PC", .featured = true});
    const QJsonObject first = since("");
    // Two and not three, as the featured upload for PC belongs to another platform.
    EXPECT_EQ(first["numrows"].toInt(), 2);
    // What was featured at the very time of the stamp counts as already seen; otherwise the same
    // uploads would be announced again.
    EXPECT_EQ(since(first["latestTimestamp"])["numrows"].toInt(), 0);

    // Puts the next upload clearly after the stamp, so it is counted alone and not with the first
    // two.
    community.advance(1min);
    community.addUpload({.featured = true});
    EXPECT_EQ(since(first["latestTimestamp"])["numrows"].toInt(), 1);
}

}  // namespace
}  // namespace tollundra::server
