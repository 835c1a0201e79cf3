/*
 * Checks private conversations between players through the actions that the app calls, in a
 * community where the owner, Bo and Cy all follow one another. The helpers wrap those actions and
 * boil each reply down to a status word or a list of strings, so a test reads as a run of posts,
 * kicks and follows with the expected texts in between. Order matters within a test, because
 * fetching messages marks them as read, and kicks, leaving and unfollowing add entries that later
 * reads show. Unfollows and new tickets go straight to the server's model in a transaction.
 */
#include "server/model/conversations.h"

#include "server/model/social.h"
#include "server/rights.h"

namespace tollundra::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Conversations : public Rights {
protected:
    // The member initialisers of bo and cy have run before this body, so all three players exist
    // by now. A follow goes one way, so three players need six of them to be mutual.
    Conversations() {
        for (const Player& one : {owner, bo, cy}) {
            for (const Player& other : {owner, bo, cy}) {
                if (one.udid != other.udid) community.follow(one, other);
            }
        }
    }

    // Returns the whole reply, as some tests look at its sessionid and others at the status that
    // explains a refusal.
    QJsonObject postFirst(const Player& author, const std::vector<Player>& others, const QString& text = "Hi") const {
        QJsonArray users;
        for (const Player& other : others) users.append(QJsonObject{{"udid", other.udid}});
        return community.call("postmessage", {{"sessionid", "No session"}, {"users", users}, {"message", text}}, author)
            .object();
    }

    QString start(const std::vector<Player>& others) const { return postFirst(owner, others)["sessionid"].toString(); }

    QString post(const Player& author, const QString& id, const QString& text = "Hello") const {
        return community.call("postmessage", {{"sessionid", id}, {"message", text}}, author)
            .object()["status"]
            .toString();
    }

    QString add(const Player& caller, const QString& id, const Player& guest) const {
        const QJsonObject params{{"sessionid", id}, {"userToAdd", guest.udid}};
        return community.call("addUserToPM", params, caller).object()["status"].toString();
    }

    // The entries' texts, and then the state.
    QStringList read(const Player& reader, const QString& id, const char* action = "get_messages",
                     int pop = 200) const {
        const QJsonObject params{{"session", id}, {"start", 0}, {"pop", pop}, {"lastMsgId", 0}};
        QStringList texts;
        for (const auto& entry : community.call(action, params, reader).array()) {
            // Messages are objects and the state is a bare string at the end: an open conversation
            // with one message gives "Hi" and "", a closed one ends in "closed".
            texts.append(entry.isObject() ? entry[u"message"].toString() : entry.toString());
        }
        return texts;
    }

    // "nicknames|status|lastActionBy" of each conversation.
    QStringList list(const Player& player, const QString& search = {}) const {
        QJsonArray reply =
            community.call("fetch_pm_sessions", {{"searchString", search}, {"start", 0}, {"pop", 30}}, player).array();
        // The reply ends in a count, which is taken off so that only records stay: two
        // conversations come as three elements, the last being 2.
        const int total = reply.takeAt(reply.size() - 1).toInt();
        EXPECT_EQ(total, reply.size());
        QStringList rows;
        for (const auto& record : std::as_const(reply)) {
            rows.append(record[u"nicknames"].toString() + '|' + record[u"status"].toString() + '|' +
                        record[u"lastActionBy"].toString());
        }
        return rows;
    }

    int unread(const Player& player) const {
        return community.call("getSideMenuInfo", {}, player).object()["pms"].toInt();
    }

    // Ends one direction alone; a follow the other way stays until it is removed too.
    void unfollows(const Player& follower, const Player& followed) {
        community.transact([&](const Context& context) {
            unfollow(context, Community::user(context, follower), Community::user(context, followed));
        });
    }

    const Player bo = community.addUser("Bo");
    const Player cy = community.addUser("Cy");
};

TEST_F(Conversations, NobodyOutsideCanReadOrChangeOne) {
    const QString id = start({bo, cy});
    // One set of parameters serves all the actions below, which is why the id stands under both
    // "session" and "sessionid".
    const QJsonObject params{{"session", id},   {"sessionid", id},       {"start", 0},
                             {"pop", 200},      {"lastMsgId", 0},        {"toggle", "no"},
                             {"user", cy.udid}, {"sessionName", "Mine"}, {"userToAdd", stranger.udid}};
    for (const Player& outsider : {stranger, moderator, impostor, nobody}) {
        for (const char* action : {"get_messages", "get_new_messages", "toggle_pm_notification", "updatePMSession",
                                   "addUserToPM", "kick_user_from_pm", "delete_pm_session"}) {
            expectRights({{action, params, outsider, 403}});
        }
    }
    // Taking part is not enough to kick: Bo did not start the group, and the owner may not kick
    // from a one-to-one either. The last message is 201 characters long.
    expectRights({{"kick_user_from_pm", params, bo, 403},
                  {"kick_user_from_pm", {{"session", start({bo})}, {"user", bo.udid}}, owner, 403},
                  {"fetch_pm_sessions", params, impostor, 403},
                  {"get_mutual_followers", {{"udid", owner.udid}}, nobody, 403},
                  {"get_mutual_followers", {{"udid", owner.udid}}, bo, 200},
                  {"postmessage", {{"sessionid", id}, {"message", QString(201, u'é')}}, bo, 400}});
    EXPECT_EQ(post(stranger, id), "Not participating");
    EXPECT_EQ(community.call("get_pm_session_by_sessionid", params, stranger).text(), "Can not access PM session");
    // None of the refused calls left an entry such as "Cy was kicked", and Cy still takes part.
    EXPECT_THAT(read(cy, id), ElementsAre("Hi", ""));
}

TEST_F(Conversations, FirstMessagesNeedMutualFollowsAndShareOneConversation) {
    EXPECT_EQ(postFirst(owner, {stranger})["status"].toString(), "Not following");
    community.follow(owner, stranger);
    EXPECT_EQ(community.call("check_if_following", {{"fetchUdid", stranger.udid}}, owner).text(), "notFollowing");
    community.follow(stranger, owner);
    // The owner and both guests follow each other by now, so what is missing is a follow between
    // Bo and the stranger.
    EXPECT_EQ(postFirst(owner, {bo, stranger})["status"].toString(), "User not following");
    EXPECT_THAT(list(owner), IsEmpty());

    const QString group = start({bo, cy});
    // The same three people, named by another of them, in another order and with Bo twice, get the
    // existing group instead of a second one.
    EXPECT_EQ(postFirst(cy, {bo, owner, bo})["sessionid"].toString(), group);
    const auto withBo = [&] {
        return community.call("check_if_following", {{"fetchUdid", bo.udid}}, owner).object()["sessionid"].toString();
    };
    // The group with Bo in it does not count here, only a conversation of the two alone.
    EXPECT_EQ(withBo(), "No session");
    const QString pair = start({bo});
    EXPECT_EQ(withBo(), pair);
}

TEST_F(Conversations, MessagesAreUnreadUntilFetchedAndListedLatestFirst) {
    const QString pair = start({bo});
    const QString group = start({bo, cy});
    post(owner, pair, "Second");
    post(bo, pair, "Third");
    // Two from the owner in the pair and one in the group; Bo's own "Third" does not count, though
    // it moves the pair to the top of the list.
    EXPECT_EQ(unread(bo), 3);
    EXPECT_THAT(list(bo), ElementsAre("Owner|newmessage|Owner", "Owner, Cy|newmessage|Owner"));
    EXPECT_THAT(list(bo, "cY"), ElementsAre("Owner, Cy|newmessage|Owner"));

    // Two entries are asked for and the latest two come, yet the whole pair counts as read: what
    // stays unread is the group's "Hi".
    EXPECT_THAT(read(bo, pair, "get_messages", 2), ElementsAre("Second", "Third", ""));
    EXPECT_EQ(unread(bo), 1);
    // With lastMsgId 0 this returns what others wrote, read or not, and leaves out Bo's own
    // "Third".
    EXPECT_THAT(read(bo, pair, "get_new_messages"), ElementsAre("Hi", "Second", ""));
    read(bo, group, "get_new_messages");
    EXPECT_THAT(list(bo), ElementsAre("Owner||", "Owner, Cy||"));
}

TEST_F(Conversations, NotifiesOnlyThoseWhoWantIt) {
    const QString id = start({bo, cy});
    community.call("toggle_pm_notification", {{"session", id}, {"toggle", "no"}}, cy);
    post(owner, id, "Again");
    // Bo holds "Again" alone, without the earlier "Hi". Cy's "Hi" came before the toggle, which
    // does not withdraw it.
    EXPECT_THAT(community.notificationsOf(bo).filter("Owner:"), ElementsAre("Owner: Again"));
    EXPECT_THAT(community.notificationsOf(cy).filter("Owner:"), ElementsAre("Owner: Hi"));
}

TEST_F(Conversations, AKickedPlayerReadsUpToTheKickAndFromItOnWhenInvitedBack) {
    const QString id = start({bo, cy});
    community.call("kick_user_from_pm", {{"session", id}, {"user", cy.udid}}, owner);
    post(bo, id, "Finally");
    // "Finally" was posted after the kick, so Cy does not get it until the invitation below, which
    // opens up what was said since the kick.
    EXPECT_THAT(read(cy, id, "get_new_messages"), ElementsAre("Hi", "Cy was kicked", ""));
    EXPECT_THAT(read(cy, id), ElementsAre("Cy was kicked", ""));
    EXPECT_EQ(post(cy, id), "Not participating");
    EXPECT_THAT(list(bo), ElementsAre("Owner|newmessage|Owner"));

    EXPECT_EQ(add(owner, id, cy), "Added");
    EXPECT_THAT(list(cy), ElementsAre("Owner, Bo|inviteduser|Cy"));
    EXPECT_THAT(read(cy, id), ElementsAre("Finally", "Cy joined", ""));

    community.call("delete_pm_session", {{"session", id}}, cy);
    post(bo, id, "Secret");
    // Cy has already left, so this kick must not move the end of what Cy may read past "Secret".
    community.call("kick_user_from_pm", {{"session", id}, {"user", cy.udid}}, owner);
    EXPECT_THAT(read(cy, id, "get_new_messages").filter("Secret"), IsEmpty());
    EXPECT_THAT(read(cy, id), ElementsAre("Cy left", "closed"));
}

TEST_F(Conversations, RefusesInvitationsInTheWordsThatTheAppKnows) {
    const QString id = start({bo});
    EXPECT_EQ(add(bo, id, cy), "Not admin");
    EXPECT_EQ(add(owner, id, bo), "Already participating");
    EXPECT_EQ(add(owner, id, stranger), "Not following");
    // The pair already fills a limit of 2. The owner and Cy follow each other, so nothing else
    // keeps Cy out.
    community.setAppInfo("pm_amount_limit", 2);
    EXPECT_EQ(add(owner, id, cy), "Too many users");
}

TEST_F(Conversations, UnfollowingClosesAOneToOneUntilBothFollowAgain) {
    const QString pair = start({bo});
    const QString group = start({bo, cy});
    // Bo goes first, so the pair is closed by Bo; the owner's unfollow after it adds no second
    // entry. The group stays open, but Bo cannot post there.
    unfollows(bo, owner);
    unfollows(owner, bo);
    EXPECT_THAT(list(owner), ElementsAre("Bo|closed|Bo", "Bo, Cy||"));
    EXPECT_EQ(post(owner, pair), "User not following");
    EXPECT_EQ(post(bo, group), "Not following");

    // One direction does not reopen the pair; the owner's follow after it does, and adds "Bo
    // joined".
    community.follow(bo, owner);
    EXPECT_THAT(read(owner, pair), ElementsAre("Hi", "Bo left", "closed"));
    community.follow(owner, bo);
    EXPECT_THAT(read(bo, pair), ElementsAre("Hi", "Bo left", "Bo joined", ""));
}

TEST_F(Conversations, ATicketNeedsNoFollowsAndEndsWhenEitherLeaves) {
    community.transact([&](const Context& context) {
        // The first conversation of a fresh community, hence the id "1" below.
        openTicket(context, Community::user(context, moderator), Community::user(context, bo), "Thanks");
    });
    EXPECT_EQ(post(bo, "1"), "Sent");
    EXPECT_EQ(add(moderator, "1", cy), "Can only invite to regular PM sessions");
    community.call("delete_pm_session", {{"session", "1"}}, moderator);
    // With one side gone the other can still ask but not post; once both have left, the ticket no
    // longer exists.
    EXPECT_EQ(post(bo, "1"), "Ticket has been closed");
    community.call("delete_pm_session", {{"session", "1"}}, bo);
    EXPECT_EQ(community.call("get_pm_session_by_sessionid", {{"sessionid", "1"}}, bo).text(),
              "PM Session does not exist");
}

}  // namespace
}  // namespace tollundra::server
