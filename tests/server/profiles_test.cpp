/*
 * Checks what players may learn and change about one another: statistics, searchable lists,
 * moderators' flags and profile pictures. Most helpers ask about the owner while a chosen player
 * does the asking, so one question can be put by the owner, a stranger, a moderator or an impostor
 * and the answers compared. A picture goes from its upload to the id that the server gives it, and
 * from there to the address where it is fetched. The host's approval runs as a command inside a
 * transaction on the same store.
 */
#include "protocol/pictures.h"
#include "server/failures.h"
#include "server/host_commands.h"
#include "server/rights.h"
#include "server/storage/context.h"
#include "support/server_client.h"
#include "support/test_pictures.h"

namespace tollundra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Profiles : public Rights {
protected:
    // Names the player asked about, who need not be the caller. It is set last, so it replaces any
    // fetchUdid in the extra keys.
    QJsonObject about(const Player& player, QJsonObject more = {}) const {
        more["fetchUdid"] = player.udid;
        return more;
    }

    // Notifications are counted from lastNotif on, so 0 takes them all in and a high value leaves
    // none.
    QJsonObject stats(const Player& of, const Player& as, int lastNotif = 0) const {
        return community.call("get_profile_stats", about(of, {{"lastNotif", lastNotif}}), as).object();
    }

    // The lists of followers and followings are the owner's, whoever asks. A refused call has no
    // users and gives an empty array, the same as a search that finds nobody.
    QJsonArray list(const char* action, const Player& as, const QString& search = {}) const {
        const QJsonObject page = about(owner, {{"searchString", search}, {"start", 0}, {"pop", 50}});
        return community.call(action, page, as).object()["users"].toArray();
    }

    static QStringList names(const QJsonArray& users) {
        QStringList nicknames;
        for (const auto& user : users) nicknames << user.toObject()["nickname"].toString();
        return nicknames;
    }

    int sendPicture(const QByteArray& bytes, const Player& as) const {
        return community.post("upload/profilepicture", bytes, pictureHeaders(as)).status;
    }

    // Gives an empty string when the reply names no picture.
    QString pictureId() const {
        return community.call("getProfilePicture", about(owner)).object()["pictureid"].toString();
    }

    ServerReply fetchPicture(const QString& id) const {
        return community.get("/tollundra/profilepictures/2015/05-07/" + id + ".jpg");
    }
};

TEST_F(Profiles, WhoMayCallWhat) {
    // Makes the stranger an admin of usertags without making a moderator of them. The last two
    // rows rely on it: reportUsertag refuses the moderator and takes the stranger.
    community.setSetting("usertagAdminUdids", QJsonArray{stranger.udid});
    const QJsonObject page{{"start", 0}, {"pop", 20}};
    const QJsonObject account = about(owner, {{"linkaccid", "xbox"}, {"linkaccname", "x"}});
    // The impostor fails although the udid is the owner's, because the device is not. Where a
    // moderator's row expects 400, a row with sounder values follows or precedes it, so the
    // refusal comes from the value and not from the caller.
    expectRights({
        {"user_subscribe", {{"prem_udid", stranger.udid}}, impostor, 403},
        {"user_subscribe", {{"prem_udid", owner.udid}}, owner, 400},
        {"user_subscribe", {{"prem_udid", ""}}, owner, 404},
        {"get_users", page, nobody, 200},
        {"get_flaggedUsers", page, stranger, 403},
        {"check_if_user_flagged", about(owner), stranger, 403},
        {"flagUser", {{"flaggedUdid", owner.udid}}, stranger, 403},
        {"flagUser", {{"flaggedUdid", owner.udid}, {"notice", QString(201, 'x')}}, moderator, 400},
        {"flagUser", {{"flaggedUdid", owner.udid}}, moderator, 200},
        {"deleteprofilepicture", {}, impostor, 403},
        {"reportProfilePicture", {{"pictureid", "1"}}, stranger, 403},
        {"reportBios", about(owner), stranger, 403},
        {"report_linked_account", account, stranger, 403},
        {"report_linked_account", about(owner, {{"linkaccid", "bios"}, {"linkaccname", "x"}}), moderator, 400},
        {"report_linked_account", account, moderator, 200},
        {"reportUsertag", about(owner), moderator, 403},
        {"reportUsertag", about(owner), stranger, 200},
    });
}

TEST_F(Profiles, StatisticsKeepPrivateCountsAndAHiddenStatusFromOthers) {
    community.follow(stranger, owner);
    community.favorite(owner, upload);
    community.call("updateActivity", {}, owner);
    // The owner has a score in the first table and none in the second, so the count below is 1,
    // the number of tables and not the 40 points.
    community.setHostFile("highscores", QJsonObject{{"1", QJsonObject{{owner.udid, 40}}}, {"2", QJsonObject()}});
    community.advance(30s);

    const QJsonObject seen = stats(owner, stranger);
    EXPECT_EQ(seen["followers"], 1);
    EXPECT_EQ(seen["uploads"], 1);
    EXPECT_EQ(seen["highscores"], 1);
    // The seconds since the owner's last activity: the clock moved on by 30 after updateActivity.
    EXPECT_EQ(seen["status"], 30);
    EXPECT_EQ(seen["isFollowing"], true);
    // The favourites are kept from the stranger, and the notifications even from a caller who
    // gives the owner's udid with another device.
    EXPECT_FALSE(seen.contains("favorites") || stats(owner, impostor).contains("notifications"));
    EXPECT_EQ(stats(owner, owner)["favorites"], 1);
    EXPECT_EQ(stats(owner, owner)["notifications"], 1);
    EXPECT_EQ(stats(owner, owner, 1000)["notifications"], 0);

    community.call("updateAccountSettings", {{"field", "statusBadge"}, {"state", "no"}}, owner);
    // With the badge turned off the status is a word in place of the number of seconds.
    EXPECT_EQ(stats(owner, stranger)["status"], "Offline");
    // A caller without an account still gets an answer, with a count of 0.
    EXPECT_EQ(stats(nobody, nobody)["followers"], 0);
}

TEST_F(Profiles, ListsAreSearchedByNameOrWholeUsertag) {
    // The name holds a percent sign and the usertag an underscore, both of which are wildcards in
    // SQL's LIKE.
    community.addUser(Player{.nickname = "100% Étoile", .usertag = "owners_pal"});
    // A plain search takes part of a name or usertag in any case, so OWNER also finds owners_pal.
    // Quotes ask for the whole, so "own" finds nobody. The two wildcards stand for themselves, or
    // they would find every player. The results are compared in order.
    const std::vector<std::pair<QString, QStringList>> cases{{"OWNER", {"100% Étoile", "Owner"}},
                                                             {"\"Owner\"", {"Owner"}},
                                                             {"%", {"100% Étoile"}},
                                                             {"_", {"100% Étoile"}},
                                                             {"\"own\"", {}}};
    for (const auto& [search, found] : cases) EXPECT_EQ(names(list("get_users", nobody, search)), found);

    // The three follow each other in a ring, so the owner has one follower and follows one other
    // player, and a list that mixed up the two directions would show the wrong name.
    community.follow(stranger, owner);
    community.follow(owner, moderator);
    community.follow(moderator, stranger);
    EXPECT_THAT(names(list("get_followers", nobody)), ElementsAre("Stranger"));
    EXPECT_THAT(names(list("get_followings", nobody)), ElementsAre("Moderator"));
    // The mark tells whether the caller follows the listed player, not whether the owner does: the
    // moderator follows the stranger and the owner does not.
    EXPECT_EQ(list("get_followers", moderator).at(0)["following"], true);
    EXPECT_EQ(list("get_followers", owner).at(0)["following"], false);
}

TEST_F(Profiles, OnlyModeratorsSeeAFlagAndItKeepsTheNicknameOfThatMoment) {
    // The nickname sent with the flag is not believed; the record below must hold the account's
    // own.
    const QJsonObject flag{{"flaggedUdid", owner.udid}, {"flaggedNick", "Forged"}, {"notice", "Spam"}};
    EXPECT_EQ(community.call("flagUser", flag, moderator).text(), "Flagged");
    // Renamed after the flag, so that the kept name and the present one differ.
    community.call("updateNickname", {{"nickname", "Reformed"}}, owner);

    const QJsonValue record = list("get_flaggedUsers", moderator).at(0);
    EXPECT_EQ(record["notice"], "Spam");
    EXPECT_EQ(record["nickWhenFlagged"], "Owner");
    EXPECT_EQ(record["flagged"], true);
    // The stranger finds the player under the new name, but is told that there is no flag.
    EXPECT_EQ(list("get_users", stranger, "Reformed").at(0)["flagged"], false);

    // The same call a second time takes the flag away.
    EXPECT_EQ(community.call("flagUser", flag, moderator).text(), "Unflagged");
    EXPECT_THAT(list("get_flaggedUsers", moderator), IsEmpty());
}

TEST_F(Profiles, APictureMustBeItsOwnersJpegAndReplacesTheOldOne) {
    const QByteArray jpeg = pictureBytes(kProfilePictureRes);
    EXPECT_EQ(sendPicture(jpeg, impostor), 403);
    // A JPEG of another size is refused, and so is a PNG of the right size on the next line: both
    // must fit.
    EXPECT_EQ(sendPicture(pictureBytes({500, 168}), owner), 400);
    EXPECT_EQ(sendPicture(pictureBytes(kProfilePictureRes, "png"), owner), 400);

    ASSERT_EQ(sendPicture(jpeg, owner), 200);
    const QString first = pictureId();
    // The picture is served byte for byte as it was sent.
    EXPECT_EQ(fetchPicture(first).body, jpeg);
    // The same bytes again must get a new id, since the first one stops being served while the
    // second works.
    ASSERT_EQ(sendPicture(jpeg, owner), 200);
    const QString second = pictureId();
    EXPECT_EQ(fetchPicture(first).status, 404);
    EXPECT_EQ(fetchPicture(second).status, 200);

    community.call("deleteprofilepicture", {}, owner);
    EXPECT_EQ(fetchPicture(second).status, 404);
    EXPECT_EQ(community.call("getProfilePicture", about(owner)).object()["hasImage"], false);
}

TEST_F(Profiles, APictureWaitsForTheHostWhileTheSettingsHoldUploads) {
    // The outcome is carried out of the transaction by reference. A command that fails throws
    // through it, which the approvals below rely on.
    const auto host = [&](const QStringList& words) {
        QString outcome;
        community.transact([&](const server::Context& context) { outcome = server::runHostCommand(context, words); });
        return outcome;
    };
    const auto picture = [&](const Player& as) {
        return community.call("getProfilePicture", about(owner), as).object();
    };
    community.setSetting("holdUploadsForApproval", true);
    ASSERT_EQ(sendPicture(pictureBytes(kProfilePictureRes), owner), 200);
    const QString id = picture(owner)["pictureid"].toString();

    EXPECT_EQ(picture(owner)["status"], "pending");
    EXPECT_EQ(fetchPicture(id).status, 200);
    // The whole reply is compared, so others, the moderator among them, learn neither the id nor
    // that a picture is waiting.
    for (const Player& other : {stranger, moderator, nobody, impostor}) {
        EXPECT_EQ(picture(other), (QJsonObject{{"hasImage", false}})) << other.nickname.toStdString();
    }
    const QString looked = "pictures/profiles/" + id + ".jpg";
    EXPECT_EQ(host({"pictures"}), "@owner " + looked);
    // Sent while the host looked at the first: the first's name approves neither.
    ASSERT_EQ(sendPicture(pictureBytes(kProfilePictureRes), owner), 200);
    const QString newer = picture(owner)["pictureid"].toString();
    // Approval takes the exact path of the picture now waiting. The replaced path, a bare id and
    // the usertag with or without its sign are all refused, so the host cannot approve a picture
    // other than the one named.
    for (const QString& name : {looked, id, QString("@owner"), QString("owner")}) {
        EXPECT_THROW(host({"approve-picture", name}), server::Fault) << qPrintable(name);
    }
    EXPECT_EQ(picture(owner)["status"], "pending");
    EXPECT_EQ(host({"approve-picture", "pictures/profiles/" + newer + ".jpg"}), "Owner's profile picture is approved");
    EXPECT_EQ(host({"pictures"}), "no profile picture is pending");
    // Approval is what makes the id known to others.
    EXPECT_EQ(picture(stranger)["pictureid"], newer);
    EXPECT_EQ(picture(owner)["status"], "approved");

    // With the hold lifted a new picture is approved as it arrives, without the host.
    community.setSetting("holdUploadsForApproval", false);
    ASSERT_EQ(sendPicture(pictureBytes(kProfilePictureRes), owner), 200);
    EXPECT_EQ(picture(stranger)["status"], "approved");
}

}  // namespace
}  // namespace tollundra
