/*
 * Covers notifications from their cause to the device: who may read or change them, which setting
 * silences which push, and how a push stays queued until its device confirms it. Two tests build
 * an old database by hand and migrate it. The others share a fixture whose constructor registers a
 * token for the owner, with helpers that cause each kind of event and then count the pushes. A
 * count empties the queue as well, so each one covers what happened since the one before.
 */
#include <QTemporaryDir>
#include <future>

#include "protocol/escaping.h"
#include "server/failures.h"
#include "server/host_commands.h"
#include "server/model/bulletins.h"
#include "server/model/comments.h"
#include "server/model/posting.h"
#include "server/model/push.h"
#include "server/model/reports.h"
#include "server/rights.h"
#include "server/storage/database.h"
#include "server/storage/migrations.h"

namespace tollundra {
namespace {

// Runs the migrations before `next` alone, as a server of that time left its database.
void migrateUpTo(server::Database& db, QByteArrayView next) {
    // Kept by hand in place of server::migrate, which would run the whole list. Each name is
    // recorded so that the later call to migrate goes on from here instead of running these
    // scripts again.
    db.run("CREATE TABLE migrations (name TEXT PRIMARY KEY) STRICT, WITHOUT ROWID");
    for (const server::Migration& migration : server::allMigrations()) {
        // Names are compared byte by byte, and a longer name sorts after its own prefix: one that
        // begins with "120" is not less than "120", so that migration itself is left out. Stopping
        // at the first match relies on the list being in rising order.
        if (QByteArrayView(migration.name) >= next) break;
        db.run("INSERT INTO migrations VALUES (?)", migration.name);
        db.runScript(migration.script);
    }
}

// A database from before tokens had owners: one token that a player logged in with, one that only registered.
TEST(PushTokensFromBefore, BelongToTheDeviceOfThePlayerWhoLoggedInWithThem) {
    // Declared before the database, so that the database is closed before its folder is removed.
    const QTemporaryDir folder;
    server::Database db(folder.filePath("old.db"), server::Durability::Unsynced);
    db.transact([&] {
        migrateUpTo(db, "120");
        db.run(
            "INSERT INTO users (id, udid, device, nickname, nickname_key, created_at) "
            "VALUES (7, 'G:alex', 'alexs-device', 'Alex', 'alex', 0)");
        db.run("INSERT INTO push_tokens (token, user_id) VALUES ('logged-in', 7), ('registered', NULL)");
    });
    server::migrate(db);
    // The token of user 7 takes over that player's device. The other one gets an empty device, not
    // NULL: in SQLite joining NULL to a text gives NULL, which group_concat skips, so
    // "registered:" would be absent from the result.
    EXPECT_EQ(
        db.text("SELECT group_concat(token || ':' || device, ' ') FROM (SELECT * FROM push_tokens ORDER BY token)"),
        "logged-in:alexs-device registered:");
}

// A database from when the id of the newest push went to the next one once it had left the queue.
TEST(PushesFromBefore, KeepTheirIdsAndTheIdsOfThoseGoneAreNotGivenAgain) {
    const QTemporaryDir folder;
    server::Database db(folder.filePath("old.db"), server::Durability::Unsynced);
    db.transact([&] {
        migrateUpTo(db, "130");
        db.run("INSERT INTO push_tokens (token, device) VALUES ('phone', 'd1'), ('tablet', 'd2')");
        db.run(
            "INSERT INTO pushes (id, token, alert, custom) "
            "VALUES (3, 'phone', 'Hi', '{\"t\":\"pm\"}'), (8, 'tablet', 'News', '{}'), (9, 'phone', 'Shown', '{}')");
        // Leaves 8 as the largest id in the table while 9 has already been given out, so simply
        // counting on from the rows that remain would give 9 a second time.
        db.run("DELETE FROM pushes WHERE id = 9");
    });
    server::migrate(db);
    // The inner query fixes the order, which group_concat would otherwise not promise.
    const auto queue = [&] {
        return db.text(
            "SELECT group_concat(id || ':' || token || ':' || alert || ':' || custom, ' ') "
            "FROM (SELECT * FROM pushes ORDER BY id)");
    };
    EXPECT_EQ(queue(), R"(3:phone:Hi:{"t":"pm"} 8:tablet:News:{})");
    // Looks up a queue by its token, as a fetch does, and makes sure that the migrated table
    // answers through the index rather than by a full scan.
    const server::Rows plan = db.rows("EXPLAIN QUERY PLAN SELECT * FROM pushes WHERE token = 'phone'");
    EXPECT_THAT(plan.at(0).text("detail").toStdString(), testing::HasSubstr("pushes_by_token"));

    // A new push takes neither the id of the newest, once it has left, nor that of one which left before.
    db.transact([&] {
        db.run("DELETE FROM pushes WHERE id = 8");
        db.run("INSERT INTO pushes (token, alert, custom) VALUES ('tablet', 'New', '{}')");
    });
    // Greater than 9, not just different from 8: both the push removed before the migration and
    // the one removed after it keep their ids to themselves.
    EXPECT_GT(db.integer("SELECT id FROM pushes WHERE alert = 'New'"), 9);
    // Removing a token takes its queued pushes along and leaves those of the other token.
    db.transact([&] { db.run("DELETE FROM push_tokens WHERE token = 'tablet'"); });
    EXPECT_EQ(queue(), R"(3:phone:Hi:{"t":"pm"})");
}

// Adds to the players and the upload of Rights a registered token for the owner and one helper for
// each event that needs more than a single call.
class NotificationsServer : public Rights {
protected:
    // Without this the owner would have no device, and each count of pushes would be zero whatever
    // the settings.
    NotificationsServer() { community.call("addUser", {{"type", "push"}, {"pushtoken", "token"}}, owner); }

    static QJsonObject setting(const QString& key, const QString& value, const QString& token = "token") {
        return {{"pushtoken", token}, {"key", key}, {"val", value}};
    }
    // Returns the reply as it came, so that tests can check refusals too. With the default for
    // handled nothing leaves the queue, and fetching again shows the same pushes.
    ServerReply fetch(const Player& device, const QString& token = "token", const QByteArray& handled = {}) const {
        return community.post("push/fetch", encodeFormFields({{"token", token.toUtf8()},
                                                              {"identifier", device.identifier.toUtf8()},
                                                              {"handled", handled}}));
    }
    // As the owner's device does: what it has shown leaves the queue with its next fetch.
    qsizetype takePushes() const {
        QByteArrayList handled;
        // Collects the ids of what is queued; the fetch after it reports them, so the returned
        // number is that of the pushes since the last call.
        for (const QJsonValue push : fetch(owner).array()) handled.append(QByteArray::number(push["id"].toInteger()));
        fetch(owner, "token", handled.join(','));
        return handled.size();
    }
    QJsonObject newest() const {
        const ServerReply reply = community.call("get_notifications", {{"start", 0}, {"pop", 1}}, owner);
        // The list begins with the newest entry. When it is empty, at(0) gives an undefined value
        // and the result is an empty object, so a check of its header fails instead of crashing.
        return reply.object()["notifications"].toArray().at(0).toObject();
    }
    // A new player each time, so that a second follow or rating is a new event and not a
    // repetition by the same player.
    Player somebodyNew() { return community.addUser("Player" + QString::number(++serial)); }

    void approveOneOfOwners() {
        const qint64 id = community.addUpload({.owner = owner});
        community.transact([id](const server::Context& context) {
            // Puts the upload back to pending, so that the approval below has something to
            // approve.
            context.db.run("UPDATE uploads SET status = 'pending' WHERE id = ?", id);
            server::approveUpload(context, server::findUpload(context, id).value());
        });
    }
    void resolveOneOfOwnersReports() {
        const qint64 comment = community.comment(stranger, community.addUpload(), "Buy diamonds");
        community.transact([&](const server::Context& context) {
            // The owner files the report and the moderator closes it within one transaction, so
            // the largest id is certain to be that of this report.
            server::fileReport(context, Community::user(context, owner), {"comment", comment}, "Spam", "");
            server::closeReport(context, Community::user(context, moderator),
                                context.db.integer("SELECT max(id) FROM reports"), server::Verdict::Resolved, "");
        });
    }
    void publish(const QString& file) {
        // Each call replaces the file by a single item with an id not used before in this test;
        // with a repeated id the announcement would find nothing new.
        community.setHostFile(file, QJsonArray{QJsonObject{{"id", ++serial}}});
        community.transact(server::announceNewBulletins);
    }
    // Comments go under the upload of the fixture. For a reply the owner first comments there, so
    // that the answer is addressed to a player who has taken part.
    void commentAs(const Player& author, bool isReply, bool isWarning = false) {
        community.transact([&](const server::Context& context) {
            server::CommentDraft draft{server::findUpload(context, upload).value(), "Hello", {}, isWarning};
            if (isReply) {
                draft.replyTo = Community::user(context, owner);
                server::addComment(context, *draft.replyTo, {draft.under, "Mine"});
            }
            server::addComment(context, Community::user(context, author), draft);
        });
    }

    // Feeds both the names of new players and the ids of bulletins. It only grows, so neither
    // repeats within a test.
    int serial = 0;
};

TEST_F(NotificationsServer, ListsAndSettingsAreTheirOwnersAlone) {
    community.follow(owner, stranger);
    // Names the owner in fetchUdid whoever sends it, so a stranger or impostor who gets 403 is
    // refused for who they are, not for what they ask.
    const QJsonObject page{{"start", 0}, {"pop", 30}, {"fetchUdid", owner.udid}};
    // An unknown key such as "moderator" gets 400, while "newmoderatorupload" is a known one that
    // only a moderator may set. In the last two rows the caller must follow the player named: the
    // owner follows the stranger, but the stranger does not follow back.
    expectRights({
        {"get_notifications", page, owner, 200},
        {"get_notifications", page, impostor, 403},
        {"get_notification_settings", {{"pushtoken", "token"}}, owner, 200},
        {"get_notification_settings", {{"pushtoken", "token"}}, stranger, 403},
        {"update_notification_settings", setting("news", "yes"), stranger, 403},
        {"update_notification_settings", setting("news", "yes", "other"), nobody, 403},
        {"update_notification_settings", setting("moderator", "yes"), owner, 400},
        {"update_notification_settings", setting("newmoderatorupload", "no"), owner, 403},
        {"update_notification_settings", setting("newmoderatorupload", "no", "other"), moderator, 200},
        {"get_followingsWithNotifications", page, owner, 200},
        {"get_followingsWithNotifications", page, stranger, 403},
        {"updateNewUploadNotification", {{"blocked", stranger.udid}, {"state", "no"}}, owner, 200},
        {"updateNewUploadNotification", {{"blocked", owner.udid}, {"state", "no"}}, stranger, 403},
    });
}

// The token's settings and queue as its owner sees them.
TEST_F(NotificationsServer, APushTokenIsTheDeviceOfItsFirstRegistration) {
    // Moves two settings to values the test can recognize, and the follow below queues one push.
    // After the attempts both have to be as they were.
    community.call("update_notification_settings", setting("newrating", "no"), owner);
    community.call("news_subscribe", {{"pushtoken", "token"}}, owner);
    const QJsonObject token{{"pushtoken", "token"}};
    const QJsonObject seen = community.call("get_notification_settings", token, owner).object();
    community.follow(stranger, owner);

    // Four ways of not being the token's device, among them one that sends no identifier at all.
    // Even the calls that merely read are refused, since they would reveal the settings.
    for (const Player& thief : {stranger, nobody, impostor, Player{.nickname = "a device without identifier"}}) {
        SCOPED_TRACE(thief.nickname.toStdString());
        expectRights({
            {"addUser", {{"type", "push"}, {"pushtoken", "token"}}, thief, 403},
            {"get_notification_settings", token, thief, 403},
            {"update_notification_settings", setting("newrating", "yes"), thief, 403},
            {"news_subscribe", token, thief, 403},
            {"snapshots_subscribe", token, thief, 403},
            {"checkNewsSubscription", token, thief, 403},
            {"checkSnapshotsSubscription", token, thief, 403},
            {"check_news_subscription", token, thief, 403},
        });
        EXPECT_EQ(fetch(thief).status, 403);
    }
    const QJsonObject logIn{{"type", "gamecenter"}, {"udid", stranger.udid}, {"pushtoken", "token"}};
    EXPECT_EQ(community.call("addUser", logIn, stranger).status, 200);  // Without taking the token.

    // Compares with the reply taken before the attempts, so a change to any setting would show,
    // not just to the two checked by name.
    EXPECT_EQ(community.call("get_notification_settings", token, owner).object(), seen);
    EXPECT_EQ(seen["newrating"], "no");
    EXPECT_EQ(seen["news"], "yes");
    // The push is still there for the owner: the refused fetches neither received it nor used it
    // up.
    EXPECT_EQ(takePushes(), 1);
}

// Tokens registered before they had owners.
TEST_F(NotificationsServer, ATokenWithoutOwnerGoesToTheFirstDeviceThatWritesWithIt) {
    community.transact([&](const server::Context& context) {
        // No device is given, which is what makes the token free to claim, even though its row
        // already names the owner as its player.
        context.db.run("INSERT INTO push_tokens (token, user_id) VALUES ('old', ?)",
                       Community::user(context, owner).id);
    });
    const QJsonObject old{{"pushtoken", "old"}};
    // Reading does not claim the token; if it did, the owner's update two lines below would be
    // refused.
    EXPECT_EQ(community.call("check_news_subscription", old, stranger).body, "Unsubscribed");
    // A token can only be tied to a device that says which one it is, so a fetch without an
    // identifier is a faulty request.
    EXPECT_EQ(fetch({}, "old").status, 400);
    // The first write, and with it the claim. From here on the stranger is refused even the read
    // that worked before.
    EXPECT_EQ(community.call("update_notification_settings", setting("newfollower", "no", "old"), owner).status, 200);
    EXPECT_EQ(community.call("check_news_subscription", old, stranger).status, 403);
    EXPECT_EQ(fetch(stranger, "old").status, 403);
    EXPECT_EQ(fetch(owner, "old").status, 200);
}

TEST_F(NotificationsServer, APushLeavesTheQueueOnlyOnceItsDeviceNamesItHandled) {
    community.call("addUser", {{"type", "push"}, {"pushtoken", "other"}}, nobody);
    community.push("For everyone");
    // The owner's queue now holds two pushes, the one for everyone and this one, while the other
    // device has just the first.
    community.follow(stranger, owner);
    const QJsonArray fetched = fetch(owner).array();
    ASSERT_EQ(fetched.size(), 2);
    // Fetching alone removes nothing, so a reply lost on the way costs no push.
    EXPECT_EQ(fetch(owner).array(), fetched);
    const QByteArray first = QByteArray::number(fetched[0]["id"].toInteger());
    const QByteArray second = QByteArray::number(fetched[1]["id"].toInteger());
    const QByteArray others = QByteArray::number(fetch(nobody, "other").array().at(0)["id"].toInteger());

    // Not a number, an empty entry, a negative number and a list of 101 ids: "1" followed by ",1"
    // a hundred times.
    for (const QByteArray& unsound :
         {QByteArray("x"), first + ",," + second, QByteArray("-1"), "1" + QByteArray(",1").repeated(100)}) {
        // The whole list is refused, not just its bad part: the second push, named in one of these
        // lists, is still queued afterwards.
        EXPECT_EQ(fetch(owner, "token", unsound).status, 400) << unsound.toStdString();
    }
    // The id from the other device's queue is no error here but has no effect: the owner's first
    // push goes, and the next line finds the other device's push still waiting.
    EXPECT_EQ(fetch(owner, "token", first + ',' + others).array(), QJsonArray{fetched[1]});
    EXPECT_EQ(fetch(nobody, "other").array().size(), 1);
    EXPECT_EQ(fetch(owner, "token", second).array(), QJsonArray());
    EXPECT_EQ(fetched[1].toObject(), (QJsonObject{{"id", fetched[1]["id"]},
                                                  {"alert", "Stranger is now following you."},
                                                  {"custom", QJsonObject{{"t", "user"}, {"user", stranger.udid}}}}));
}

// A device keeps naming what it has shown until a reply reaches it, so a push that leaves the queue must not pass its
// id on to the next one.
TEST_F(NotificationsServer, APushQueuedAfterALostReplyIsNotTakenForTheOneThatReplyConfirmed) {
    community.push("First");
    // The id of "First", which the device will name twice.
    const QByteArray shown = QByteArray::number(fetch(owner).array().at(0)["id"].toInteger());
    fetch(owner, "token", shown);  // Its reply never arrives.
    // Arrives when the queue is empty, the very case in which a plain SQLite row id would start
    // again from the same number.
    community.push("Second");
    // The device names the old id once more, as it knows nothing of the lost reply. "Second" must
    // come through and stay queued, as the last line confirms.
    const QJsonArray repeated = fetch(owner, "token", shown).array();
    ASSERT_EQ(repeated.size(), 1);
    EXPECT_EQ(repeated[0]["alert"], "Second");
    EXPECT_EQ(fetch(owner).array(), repeated);
}

// A fetch that has nothing to store goes beside the writer; one that names handled pushes or a new token waits for it.
TEST_F(NotificationsServer, AFetchWaitsForTheWriterOnlyWhenItHasSomethingToStore) {
    community.push("For everyone");
    const QJsonArray queued = fetch(owner).array();
    ASSERT_EQ(queued.size(), 1);
    // Both futures are declared outside the block because the destructor of one from std::async
    // waits for its task. Inside it, after busy, they would be destroyed first and wait for tasks
    // that themselves wait for the writer.
    std::future<ServerReply> handing;
    std::future<ServerReply> registering;
    {
        // Keeps the writer occupied until the end of the block, where the two waiting fetches can
        // go on.
        const BusyWriter busy(community);
        // Runs on the test's own thread while the writer is held; if this fetch needed the writer,
        // the test would never get past this line.
        EXPECT_EQ(fetch(owner).array(), queued);
        const QByteArray handled = QByteArray::number(queued[0]["id"].toInteger());
        // handled is copied because it ends with the block, while the task may still be running
        // then.
        handing = std::async(std::launch::async, [&, handled] { return fetch(owner, "token", handled); });
        // Nobody has registered this token before, so the fetch has to store it for the stranger's
        // device.
        registering = std::async(std::launch::async, [&] { return fetch(stranger, "new"); });
    }
    EXPECT_EQ(handing.get().array(), QJsonArray());
    EXPECT_EQ(fetch(owner).array(), QJsonArray());
    EXPECT_EQ(registering.get().status, 200);
    EXPECT_EQ(fetch(stranger, "new").status, 200);
    // The waiting fetch did store the token for the stranger's device, so another one is refused.
    EXPECT_EQ(fetch(nobody, "new").status, 403);
}

TEST_F(NotificationsServer, AnAnnouncementOfTheHostReachesEveryDeviceWhateverItsSettings) {
    community.call("addUser", {{"type", "push"}, {"pushtoken", "other"}}, nobody);
    // Turns the switches off for the owner's token; the announcement has to arrive there all the
    // same.
    for (const auto& entry : server::kPushSwitches)
        community.call("update_notification_settings", setting(entry.key, "no"), owner);
    // Runs a command as the host would give it, already split into words, and returns its answer.
    // A Fault thrown by the command passes through to the caller.
    const auto host = [&](const QStringList& words) {
        QString said;
        community.transact([&](const server::Context& context) { said = server::runHostCommand(context, words); });
        return said;
    };
    // The words are joined by spaces into one text, "The server moves". The two devices are those
    // of "token" and "other".
    EXPECT_EQ(host({"announce", "The server", "moves"}), "the announcement is queued for 2 devices");
    const QJsonObject announcement{{"alert", "The server moves"}, {"custom", QJsonObject{{"t", "ad"}}}};
    for (const auto& [device, token] : {std::pair(owner, "token"), std::pair(nobody, "other")}) {
        QJsonObject pushed = fetch(device, token).array().at(0).toObject();
        // The id is the server's choice and differs between the two queues, so it is left out of
        // the comparison.
        pushed.remove("id");
        EXPECT_EQ(pushed, announcement);
    }
    // A text of blanks and one of 1001 characters are both refused.
    for (const QStringList& unsound : {QStringList{"announce", " "}, QStringList{"announce", QString(1001, 'a')}}) {
        EXPECT_THROW(host(unsound), server::Fault);
    }
}

TEST_F(NotificationsServer, EachSettingSilencesThePushOfItsKindOnly) {
    // The owner has to be a moderator for the switch newmoderatorupload, which other players may
    // not set.
    community.makeModerator(owner);
    // Makes the stranger's uploads an event for the owner, as newsubscriberseed needs.
    community.follow(owner, stranger);
    community.follow(stranger, owner);
    const QJsonObject message{
        {"sessionid", "No session"}, {"users", QJsonArray{QJsonObject{{"udid", owner.udid}}}}, {"message", "Hi"}};
    // Each row ties a switch to the header of its notification and to an action that causes it.
    // The action runs twice, once with the switch off and once with it on, so it must be able to
    // cause the same event again.
    const struct {
        QString key;
        QString header;
        std::function<void()> cause;
    } kinds[] = {
        {"newfollower", "New Follower!", [&] { community.follow(somebodyNew(), owner); }},
        {"newprivatemessage", "New Message!", [&] { community.call("postmessage", message, stranger); }},
        {"uploadapproved", "Upload Approved!", [&] { approveOneOfOwners(); }},
        {"newrating", "New Rating!", [&] { community.rate(somebodyNew(), upload, 4); }},
        {"newcomment", "New Comment!", [&] { commentAs(stranger, false); }},
        {"newsubscriberseed", "New Upload!", [&] { community.addUpload({.owner = stranger}); }},
        {"newcommentreply", "New Reply!", [&] { commentAs(stranger, true); }},
        {"reportprocessed", "Report Processed!", [&] { resolveOneOfOwnersReports(); }},
        {"newmoderatorupload", "New Upload!",
         [&] { community.addUpload({.owner = moderator, .category = server::kModeratorsSection}); }},
        {"news", "News", [&] { publish("news"); }},
        {"updates", "Update", [&] { publish("updates"); }},
    };
    // Starts with all of them off, so that during a round the only switch turned on is the one
    // under test.
    for (const auto& kind : kinds) community.call("update_notification_settings", setting(kind.key, "no"), owner);
    // Drops what the preparations queued, such as the push for the stranger's follow, which came
    // before the switches were off.
    takePushes();

    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.key.toStdString());
        kind.cause();
        EXPECT_EQ(takePushes(), 0);
        // News and updates are subscriptions: without one there is no row either.
        if (kind.header.endsWith('!')) {
            EXPECT_EQ(newest()["header"], kind.header);
        }

        EXPECT_EQ(community.call("update_notification_settings", setting(kind.key, "yes"), owner).body, "yes");
        kind.cause();
        // Exactly one push, with the other switches off: this switch governs the event and no
        // second push comes along with it.
        EXPECT_EQ(takePushes(), 1);
        EXPECT_EQ(newest()["header"], kind.header);
        // Off again before the next row, or its event could be counted through this switch.
        community.call("update_notification_settings", setting(kind.key, "no"), owner);
    }

    // At this point each switch in the table is off, and a moderator's warning still reaches the
    // device: none of them silences it.
    commentAs(moderator, false, true);
    EXPECT_EQ(takePushes(), 1);
    EXPECT_EQ(newest()["type"], "warning");
}

TEST_F(NotificationsServer, OneFollowedPlayersUploadsCanBeSilenced) {
    community.follow(owner, stranger);
    community.follow(owner, moderator);
    // Concerns the stranger alone. The owner still follows both players, and the general switch
    // for new uploads is left as it was, so the moderator's upload has to come through.
    community.call("updateNewUploadNotification", {{"blocked", stranger.udid}, {"state", "no"}}, owner);
    community.addUpload({.owner = stranger});
    EXPECT_EQ(takePushes(), 0);
    community.addUpload({.owner = moderator});
    EXPECT_EQ(takePushes(), 1);
}

}  // namespace
}  // namespace tollundra
