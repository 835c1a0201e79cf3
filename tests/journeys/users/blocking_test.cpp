/*
 * Works through the popups for blocked and ignored users, which share their search, their check
 * marks and their Save button. Entries are stored at the server first, then a popup is opened and
 * changed, and save() returns what it sent. The words in those entries tell what happened to a
 * user since the list was loaded: newly added, changed, removed or there from before. Several
 * tests hold a reply back to fix the order in which list and search results arrive.
 */
#include "framework/scenwright.h"
#include "journeys/users/settings_journey.h"
#include "server/model/users.h"
#include "users/blocking/restriction_popup.h"

namespace tollundra {
namespace {

class BlockingJourney : public SettingsJourney {
protected:
    void search(const QString& text) {
        phone.tapAt({100, 106});
        phone.replaceText(text);
        phone.type("\n");
    }

    // Goes to the server directly in the name of me, past the app, so it has to run before the
    // popup loads its list.
    void store(const char* action, const char* key, QJsonObject entry, const Player& player) {
        entry["udid"] = player.udid;
        community.call(action, {{key, QJsonArray{entry}}}, me);
    }

    // Each entry as "nickname type status".
    QStringList save(const char* action, const char* key) {
        phone.tap("Save");
        QStringList entries;
        for (const QJsonValue entry : wire().last(action).params[key].toArray()) {
            // A blocked user has the state in type and no status. The missing value becomes an
            // empty string, and trimming turns "Pest Ann unblocked " into "Pest Ann unblocked".
            entries << QStringList{entry["nickname"].toString(), entry["type"].toString(), entry["status"].toString()}
                           .join(' ')
                           .trimmed();
        }
        return entries;
    }

    // Opens a popup with a user already chosen, on top of the current screen, so a screen must be
    // open. The user's id is read from the server's own data within a transaction, because Player
    // does not supply it here.
    template <class Make>
    void openWith(Make make, const Player& player) {
        qint64 userid = 0;
        community.transact([&](const server::Context& context) { userid = Community::user(context, player).id; });
        make(*Scenwright::current().currentScreen(), users::PreAddedUser{{player.udid, player.nickname}, userid});
        phone.settle();
    }

    void openBlockingWith(const Player& player) { openWith(users::blockedusers::make, player); }

    // Counts texts on display, so a user who is both in the search results and in the list counts
    // twice.
    static size_t rowsOf(const QString& nickname) { return sightings(isText(nickname)).size(); }

    // The common first word lets one search find all three, while the second word finds a single
    // one.
    Player ann = community.addUser("Pest Ann");
    Player bob = community.addUser("Pest Bob");
    Player cat = community.addUser("Pest Cat");
};

TEST_F(BlockingJourney, OnlyRealChangesReachTheServerAndModeratorsAreSpared) {
    store("blockusers", "blockedusers", {{"type", "blocked"}}, ann);
    community.makeModerator(community.addUser("Pest Control"));
    openSettings("Upload settings");
    phone.tap("Block users");
    // Ann was blocked before; this tap takes her off the list, so the search below must show her
    // without a check mark.
    phone.tap("Pest Ann");
    search("pest");
    EXPECT_FALSE(phone.seesImage("blockignoreuserscheckmark.png"));
    phone.tap("(Mod)");
    dismiss("Cannot block moderators");
    // Cat is chosen and dropped again and must not be sent at all; Bob is tapped once and stays.
    for (const QString nickname : {"Pest Cat", "Pest Bob", "Pest Cat"}) phone.tap(nickname);

    wire().fail("blockusers");
    phone.tap("Save");
    dismiss("Oops!");
    wire().restore("blockusers");
    // The failed attempt left the popup open with its changes, so the same two entries go out
    // again.
    EXPECT_EQ(save("blockusers", "blockedusers"), (QStringList{"Pest Ann unblocked", "Pest Bob blocked"}));
    phone.tap("Block users");
    EXPECT_TRUE(phone.sees("Pest Bob"));
    EXPECT_FALSE(phone.sees("Pest Ann"));
}

TEST_F(BlockingJourney, AUserFoundBeforeTheListArrivesIsListedOnceWithTheScopeChosenHere) {
    store("ignoreusers", "ignoredusers", {{"status", "ignored"}, {"type", "all"}}, ann);
    store("ignoreusers", "ignoredusers", {{"status", "ignored"}, {"type", "uploads"}}, bob);
    store("ignoreusers", "ignoredusers", {{"status", "ignored"}, {"type", "all"}}, cat);
    openSettings("Upload settings");
    wire().hold("fetch_ignored_users");
    phone.tap("Ignore users");
    search("ann");
    phone.tap("Pest Ann");
    wire().release("fetch_ignored_users");
    phone.settle();
    // One row is the search result and one is the list entry; a third would mean that the late
    // list added her again.
    EXPECT_EQ(rowsOf("Pest Ann"), 2U);

    // Moves Bob from uploads to all. Ann keeps the comments scope she got when she was tapped
    // here, although the server had her under all, and Cat was not touched.
    phone.tap("Uploads");
    EXPECT_EQ(save("ignoreusers", "ignoredusers"),
              (QStringList{"Pest Ann comments updateignored", "Pest Bob all updateignored",
                           "Pest Cat all ignoredfrombefore"}));
}

TEST_F(BlockingJourney, TheScopeZoneOnlyCyclesTheScopeAndEveryChangeOfAListedUserIsSent) {
    store("ignoreusers", "ignoredusers", {{"status", "ignored"}, {"type", "all"}}, ann);
    store("ignoreusers", "ignoredusers", {{"status", "ignored"}, {"type", "uploads"}}, bob);
    store("ignoreusers", "ignoredusers", {{"status", "ignored"}, {"type", "comments"}}, cat);
    openSettings("Upload settings");
    phone.tap("Ignore users");
    for (const QString scope : {"All", "Comments", "Uploads"}) phone.tap(scope);  // Ann's, the highest each time.
    // After three taps Ann is back at all, where she began. Save still reports her as updated, so
    // it is the tapping that counts and not a comparison with the old scope.
    EXPECT_EQ(rowsOf("All"), 1U);

    const QPointF bobsScope = phone.pointOf("Uploads");
    // A drag that starts on the scope must neither change it nor remove Bob, who is later sent as
    // he was.
    phone.drag(bobsScope, bobsScope + QPointF(0, 80));
    phone.settle();
    EXPECT_TRUE(phone.sees("Pest Bob") && phone.sees("Uploads"));

    // Takes her scope on to uploads, and the tap on her name then removes her. The removal is sent
    // with that new scope.
    phone.tap("Comments");  // Cat's.
    phone.tap("Pest Cat");
    EXPECT_FALSE(phone.sees("Pest Cat"));
    EXPECT_EQ(save("ignoreusers", "ignoredusers"),
              (QStringList{"Pest Ann all updateignored", "Pest Bob uploads ignoredfrombefore",
                           "Pest Cat uploads unignored"}));
}

TEST_F(BlockingJourney, AFoundUserIsIgnoredForCommentsWhateverTheSearchSays) {
    openSettings("Upload settings");
    phone.tap("Ignore users");
    // The search reply claims the scope all, but a user added from it has to start with comments.
    wire().answer("get_users_to_block_or_ignore",
                  R"([{"id": "41", "udid": ")" + ann.udid.toUtf8() + R"(", "nickname": "Pest Ann", "type": "all"}])");
    search("ann");
    phone.tap("Pest Ann");
    EXPECT_TRUE(phone.sees("Comments"));
    EXPECT_EQ(save("ignoreusers", "ignoredusers"), QStringList{"Pest Ann comments ignored"});
}

TEST_F(BlockingJourney, TheAdministratorIsLabelledButMayBeBlocked) {
    community.addUser({.udid = "1234567890", .nickname = "Pest Boss"});
    openSettings("Upload settings");
    phone.tap("Block users");
    search("boss");
    EXPECT_TRUE(phone.sees("(Adm)"));
    // Unlike a moderator, the administrator is accepted; the label does not prevent the choice.
    phone.tap("Pest Boss");
    EXPECT_TRUE(phone.seesImage("blockignoreuserscheckmark.png"));
    EXPECT_EQ(save("blockusers", "blockedusers"), QStringList{"Pest Boss blocked"});
    phone.tap("Block users");
    EXPECT_TRUE(phone.sees("Pest Boss"));
}

TEST_F(BlockingJourney, APreAddedModeratorIsRefusedOnceTheListHasArrived) {
    community.makeModerator(ann);
    openSettings();
    wire().hold("fetch_ignored_users");
    openWith(users::ignoredusers::make, ann);
    // While the list is held back there is no refusal yet; it comes with the list, and Ann is then
    // taken out again.
    EXPECT_EQ(phone.alert().title, "");
    wire().release("fetch_ignored_users");
    dismiss("Cannot ignore moderators");
    EXPECT_FALSE(phone.sees("Pest Ann"));
    EXPECT_EQ(save("ignoreusers", "ignoredusers"), QStringList());
}

TEST_F(BlockingJourney, IgnoredUploadsLeaveTheListAndTheCrossSavesNothing) {
    // This seed belongs to somebody else and must stay visible, or an empty list would pass the
    // last check too.
    community.addSeeds(1);
    community.addUpload({.title = "Yet another village", .owner = ann});
    openSettings("Upload settings");
    const auto ignoreUploadsOfAnn = [this] {
        phone.tap("Ignore users");
        search("ann");
        phone.tap("Pest Ann");
        // Turns her scope from comments, given to a found user, to uploads, the one that hides her
        // villages.
        phone.tap("Comments");
    };
    ignoreUploadsOfAnn();
    phone.tapImage("crossclose.png");
    EXPECT_TRUE(wire().requests("ignoreusers").empty());

    // The cross threw the first choice away, so the steps are repeated before saving.
    ignoreUploadsOfAnn();
    phone.tap("Save");
    phone.restart();
    EXPECT_TRUE(phone.sees("Seed 1"));
    EXPECT_FALSE(phone.sees("Yet another village"));
}

TEST_F(BlockingJourney, APreAddedUserIsAddedOnceAndOnlyTheLatestSearchCounts) {
    openSettings();
    openBlockingWith(ann);
    wire().hold("get_users_to_block_or_ignore");
    search("bob");
    search("ann");
    // Both answers are let go together, and only the one for "ann" may fill the results.
    wire().release("get_users_to_block_or_ignore");
    phone.settle();
    EXPECT_FALSE(phone.sees("Pest Bob"));
    EXPECT_TRUE(phone.seesImage("blockignoreuserscheckmark.png"));
    EXPECT_EQ(save("blockusers", "blockedusers"), QStringList{"Pest Ann blocked"});

    // Ann is blocked at the server by now, so opening the popup with her again only reports that.
    openBlockingWith(ann);
    dismiss("User blocked");
    search("ann");
    phone.tap("Pest Ann");
    // The two taps cancel each other out: she goes out as blocked from before, and not as a new
    // entry.
    phone.tap("Pest Ann");
    EXPECT_EQ(save("blockusers", "blockedusers"), QStringList{"Pest Ann blockedfrombefore"});
}

}  // namespace
}  // namespace tollundra
