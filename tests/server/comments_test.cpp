/*
 * Checks comment threads through the server's calls: paging, votes, notifications, blocks, waiting
 * times and rights. Requests to read or write a thread start from a complete set of parameters, in
 * which a test replaces just what matters to it. Waiting times are tested by advancing the
 * community's clock, so the order of requests and advances is part of each case. The last test
 * turns to the calls that resolve links to uploads and players.
 */
#include "server/model/users.h"
#include "server/rights.h"

namespace tollundra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Comments : public Rights {
protected:
    // Values in more win, and the usual ones fill the gaps. The same set serves fetchComments and
    // addComment, so a fetch carries a comment text too.
    QJsonObject thread(QJsonObject more = {}) const {
        const QJsonObject usual{{"seedid", upload}, {"category", "Seeds"}, {"commentsSort", "Newest"},
                                {"start", 0},       {"pop", 30},           {"comment", "Hello"}};
        for (const QString& key : usual.keys()) {
            if (!more.contains(key)) more[key] = usual[key];
        }
        return more;
    }

    QJsonObject fetch(const QJsonObject& more = {}, const Player& as = {}) const {
        return community.call("fetchComments", thread(more), as).object();
    }

    // Keeps the order of the answer, so that ElementsAre on the result checks sorting and paging
    // too.
    QStringList messages(const QJsonObject& more = {}, const Player& as = {}) const {
        QStringList found;
        for (const auto& comment : fetch(more, as)["comments"].toArray())
            found << comment.toObject()["message"].toString();
        return found;
    }

    QJsonObject post(const Player& as, const QJsonObject& more) const {
        return community.call("addComment", thread(more), as).object();
    }

    QString vote(const Player& as, qint64 id, int value) const {
        return community.call("voteComment", {{"commentid", id}, {"vote", value}}, as).text();
    }

    // Runs a statement with two placeholders, filled with the ids of by and then whom. It need not
    // be an insertion: a later test removes a block through it with a DELETE.
    void restrict(server::Sql insertion, const Player& by, const Player& whom) {
        community.transact([&](const server::Context& context) {
            context.db.run(insertion, Community::user(context, by).id, Community::user(context, whom).id);
        });
    }
};

TEST_F(Comments, PageInBothOrdersAndTellWhatIsNewer) {
    const qint64 first = community.comment(owner, upload, "A");
    const qint64 second = community.comment(owner, upload, "B");
    community.comment(owner, upload, "C");
    community.comment(owner, community.addUpload(), "Elsewhere");
    // These votes leave A at 1 and B at -1, since B's second vote replaces its first. C stays at
    // 0, so Top rated must give A, C, B.
    vote(stranger, first, 1);
    vote(stranger, second, 1);
    vote(stranger, second, -1);

    EXPECT_THAT(messages(), ElementsAre("C", "B", "A"));
    EXPECT_THAT(messages({{"commentsSort", "Top rated"}}), ElementsAre("A", "C", "B"));
    EXPECT_THAT(messages({{"start", 1}, {"pop", 1}}), ElementsAre("B"));
    // Asking for what is newer than the first comment turns the order to oldest first. A negative
    // start is accepted here, while the Rights test expects a plain request with -1 to be refused.
    EXPECT_THAT(messages({{"ageOfComments", "newer"}, {"latestCmntID", first}, {"start", -2}}), ElementsAre("B", "C"));
    EXPECT_EQ(fetch({{"pop", 2}})["loadMore"], true);
    EXPECT_EQ(fetch({{"start", 2}})["loadMore"], false);

    community.advance(90s);
    // Index 1 is B in the newest order. The voter sees their own vote, and a caller who gives no
    // player gets 0.
    const QJsonObject voted = fetch({}, stranger)["comments"].toArray()[1].toObject();
    EXPECT_EQ(voted["points"], -1);
    EXPECT_EQ(voted["vote"], -1);
    EXPECT_EQ(voted["diff"], 90);
    EXPECT_EQ(fetch()["comments"].toArray()[1].toObject()["vote"], 0);
}

// The server goes by its own records: the stored nickname replaces the forged one, and the owner
// is notified although the request names the moderator as the uploader.
TEST_F(Comments, TellTheStoredUploaderAndWhoeverIsAnsweredOrWarned) {
    const QJsonObject posted =
        post(stranger, {{"nickname", "Forged"}, {"seed_udid", moderator.udid}})["comment"].toObject();
    EXPECT_EQ(posted["nickname"], "Stranger");
    post(stranger, {{"edit", posted["id"]}, {"comment", "Hello again"}});
    post(owner, {{"comment", "Thanks"}, {"reply_udid", stranger.udid}});
    // The stranger has already written a new comment, so time has to move on before the next one.
    community.advance(10s);
    // Nobody is answered in a thread that they have not written in.
    post(stranger, {{"comment", "Psst"}, {"reply_udid", moderator.udid}});
    EXPECT_EQ(post(moderator, {{"comment", "Behave"}, {"isWarning", "yes"}})["comment"].toObject()["status"],
              "warning");

    EXPECT_THAT(messages(), ElementsAre("Behave", "Psst", "Thanks", "Hello again"));
    EXPECT_THAT(community.notificationsOf(owner),
                testing::IsSupersetOf({"Stranger commented on 'Floating islands': Hello", "Behave"}));
    EXPECT_THAT(community.notificationsOf(stranger), ElementsAre("Owner replied to your comment: Thanks"));
    // The moderator was named in reply_udid before writing in this thread, so that reply told them
    // nothing.
    EXPECT_THAT(community.notificationsOf(moderator), IsEmpty());
}

TEST_F(Comments, RespectBlocksIgnoresAndTheWordList) {
    const qint64 id = community.comment(owner, upload, "Mine");
    community.setHostFile("words", QJsonObject{{"anywhere", QJsonArray{"creeper"}}, {"wholeWords", QJsonArray()}});
    EXPECT_EQ(post(stranger, {{"comment", "You creeper"}})["type"], "Profanity");

    // A block by the uploader stops the stranger's comments and votes. An ignore works for the one
    // who sets it, so the owner's comments disappear from the stranger's view.
    restrict("INSERT INTO blocks (user_id, blocked_id) VALUES (?, ?)", owner, stranger);
    EXPECT_EQ(post(stranger, {{"seed_udid", ""}})["type"], "Blocked");
    EXPECT_EQ(vote(stranger, id, -1), "Blocked");
    EXPECT_THAT(messages(), ElementsAre("Mine"));

    restrict("INSERT INTO ignores (user_id, ignored_id, scope) VALUES (?, ?, 'comments')", stranger, owner);
    EXPECT_THAT(messages({}, stranger), IsEmpty());
}

// The host's settings give the app 10 seconds between new comments, counted from the reply. Its clock may run a little
// ahead of the server's.
TEST_F(Comments, ANewCommentWaitsForTheHostsTimeAfterTheLastOneAndAnEditDoesNot) {
    const auto status = [&](const Player& as, const QJsonObject& more = {}) {
        return community.call("addComment", thread(more), as).status;
    };
    const QJsonValue first = post(stranger, {})["comment"].toObject()["id"];
    // Its reply was lost, and the player sent it again at once.
    EXPECT_EQ(status(stranger), 200);
    // Two comments stand from 0 s. At 4 s a third is refused, even after one of the two is
    // deleted, and at 4 + 3 = 7 s it passes. The owner's comment in between shows that each player
    // waits separately.
    community.advance(4s);
    EXPECT_EQ(status(stranger), 429);
    EXPECT_EQ(status(stranger, {{"edit", first}, {"comment", "Hello again"}}), 200);
    EXPECT_EQ(status(owner), 200);
    community.call("deleteComment", {{"commentid", first}}, stranger);
    EXPECT_EQ(status(stranger), 429);
    community.advance(3s);
    EXPECT_EQ(status(stranger), 200);
}

// The host's settings give the app 15 seconds for 3 downvotes. It times each from its tap, before the server has it,
// and counts it once the reply has come.
TEST_F(Comments, AtMostThreeDownvotesStandWithinTheHostsTime) {
    std::vector<qint64> ids;
    for (const char* message : {"A", "B", "C", "D", "E", "F"}) ids.push_back(community.comment(owner, upload, message));
    const auto status = [&](size_t comment, int value) {
        return community.call("voteComment", {{"commentid", ids.at(comment)}, {"vote", value}}, stranger).status;
    };
    // The third one's reply was lost, so the app let a fourth through.
    for (size_t comment = 0; comment < 4; ++comment) EXPECT_EQ(status(comment, -1), 200);
    // Four downvotes stand from 0 s, one more than the app allows, so a fifth at 4 s is refused.
    // An upvote on the same comment passes, and the owner's downvote is not counted against the
    // stranger.
    community.advance(4s);
    EXPECT_EQ(status(4, -1), 429);
    EXPECT_EQ(status(4, 1), 200);
    EXPECT_EQ(vote(owner, ids[4], -1), "Voted");

    // Taken back, a downvote no longer counts.
    EXPECT_EQ(status(2, 0), 200);
    // With one taken back three are left, so this one fits as the fourth and the next is too many.
    EXPECT_EQ(status(4, -1), 200);
    EXPECT_EQ(status(5, -1), 429);
    // At 4 + 8 = 12 s the three downvotes left from 0 s no longer count, which makes room beside
    // the one from 4 s.
    community.advance(8s);
    EXPECT_EQ(status(5, -1), 200);
}

// The app forgets a downvote as soon as it is taken back, whatever the reply.
TEST_F(Comments, ADownvoteTakenBackWhateverTheReplyOrWhoseCommentIsGoneNoLongerCounts) {
    // The moderator owns this upload, so the owner's block below does not stop the votes that
    // downvotesLeft casts on it.
    const qint64 elsewhere = community.addUpload({.owner = moderator});
    // Returns the last of them.
    const auto downvoteThree = [&] {
        qint64 last = 0;
        for (int count = 0; count < 3; ++count) {
            last = community.comment(owner, upload, "Meh");
            EXPECT_EQ(vote(stranger, last, -1), "Voted");
        }
        return last;
    };
    // How many more the server takes now, each on a comment of its own.
    const auto downvotesLeft = [&] {
        int taken = 0;
        while (taken < 10 && vote(stranger, community.comment(owner, elsewhere, "More"), -1) == "Voted") ++taken;
        return taken;
    };

    // The uploader has blocked the voter meanwhile.
    const qint64 blocked = downvoteThree();
    restrict("INSERT INTO blocks (user_id, blocked_id) VALUES (?, ?)", owner, stranger);
    // The answer is a refusal, yet the downvote leaves the count: 3 cast less 1 taken back makes
    // 2, and a limit of 4 leaves room for 2 more.
    EXPECT_EQ(vote(stranger, blocked, 0), "Blocked");
    EXPECT_EQ(downvotesLeft(), 2);

    // Fifteen seconds let the earlier downvotes run out, so the case of the deleted comment starts
    // from none.
    community.advance(15s);
    restrict("DELETE FROM blocks WHERE user_id = ? AND blocked_id = ?", owner, stranger);
    const qint64 deleted = downvoteThree();
    community.call("deleteComment", {{"commentid", deleted}}, owner);
    EXPECT_EQ(community.call("voteComment", {{"commentid", deleted}, {"vote", 0}}, stranger).status, 404);
    EXPECT_EQ(downvotesLeft(), 2);
}

// A video is named by a text id together with its category. The comment must appear in that thread
// and leave the upload's own thread empty.
TEST_F(Comments, AVideoHasAThreadOfItsOwn) {
    const QJsonObject video{{"category", "Videos"}, {"seedid", "aB3dE5"}};
    const qint64 id = post(stranger, video)["comment"].toObject()["id"].toInteger();
    EXPECT_EQ(vote(owner, id, 1), "Voted");
    EXPECT_THAT(messages(video), ElementsAre("Hello"));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Comments, Rights) {
    const qint64 hidden = community.addUpload({.owner = moderator, .category = "Moderators"});
    const qint64 secret = community.comment(moderator, hidden, "Secret");
    const qint64 first = community.comment(owner, upload, "First");
    const qint64 second = community.comment(owner, upload, "Second");
    // The rows share one community and run in order. The stranger has to fail at deleting First
    // before the owner succeeds, and the owner's third new comment gets 429 because two were
    // accepted just before it.
    expectRights({
        {"fetchComments", thread(), nobody, 200},
        {"fetchComments", thread({{"start", -1}}), nobody, 400},
        {"fetchComments", thread({{"seedid", hidden}}), stranger, 404},
        {"fetchComments", thread({{"seedid", hidden}}), moderator, 200},
        {"addComment", thread(), impostor, 403},
        {"addComment", thread({{"seedid", hidden}}), stranger, 404},
        {"addComment", thread({{"isWarning", "yes"}}), owner, 403},
        {"addComment", thread({{"edit", first}}), moderator, 403},
        {"addComment", thread({{"comment", "  "}}), owner, 400},
        {"addComment", thread({{"comment", "\n \r\n\t"}}), owner, 400},
        {"addComment", thread({{"comment", QString(251, u'é')}}), owner, 400},
        {"addComment", thread({{"comment", "\n."}}), owner, 200},
        {"addComment", thread({{"comment", "Again"}}), owner, 200},
        {"addComment", thread({{"comment", "At once"}}), owner, 429},
        {"voteComment", {{"commentid", first}, {"vote", 1}}, nobody, 403},
        {"voteComment", {{"commentid", first}, {"vote", 2}}, stranger, 400},
        {"voteComment", {{"commentid", secret}, {"vote", 1}}, stranger, 404},
        {"deleteComment", {{"commentid", first}}, stranger, 403},
        {"deleteComment", {{"commentid", first}}, owner, 200},
        {"mod_reportSpam", {{"commentid", second}}, owner, 403},
        {"mod_reportSpam", {{"commentid", second}}, moderator, 200},
    });
    // First was deleted, and the moderator's spam report removed Second. Whitespace alone was
    // refused above, but a newline in front of other text is kept as it was sent.
    EXPECT_THAT(messages(), ElementsAre("Again", "\n."));
}

using Links = Rights;

TEST_F(Links, LeadOnlyToWhatTheCallerMaySee) {
    const qint64 hidden = community.addUpload({.title = "Plans", .owner = moderator, .category = "Moderators"});
    // Takes a QJsonValue so that an id can also be text, as in the case below whose number is too
    // large for a 64-bit integer.
    const auto title = [&](const QJsonValue& id, const Player& as) {
        return community.call("get_upload_name_by_id", {{"id", id}}, as).text();
    };
    const auto found = [&](qint64 id, const Player& as) {
        return community.call("get_specific_seed", {{"seedid", id}}, as).object()["seeds"].toArray().size();
    };
    EXPECT_EQ(title(upload, nobody), "Floating islands");
    EXPECT_EQ(title(hidden, moderator), "Plans");
    // A hidden upload gets the same answer as an id that belongs to none, so the stranger does not
    // learn that it exists.
    EXPECT_EQ(title(hidden, stranger), "Unknown upload");
    EXPECT_EQ(title("99999999999999999999999", stranger), "Unknown upload");
    EXPECT_EQ(found(upload, nobody), 1);
    EXPECT_EQ(found(hidden, stranger), 0);
    EXPECT_EQ(community.call("getNicknameByUsertag", {{"usertag", "OWNER"}}).text(), "Owner");
    EXPECT_EQ(community.call("getNicknameByUsertag", {{"usertag", ""}}).text(), "Unknown user");
}

}  // namespace
}  // namespace tollundra
