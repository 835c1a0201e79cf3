/*
 * Checks how an upload is taken in: a form is posted, its pictures follow one request at a time
 * under the id that came back, and the upload is published once the last has arrived. The fixture
 * keeps a sound form and a matching duplicate query, and the tests change a few fields of them to
 * see what is refused. Its helpers can send as a chosen player, which tells rights, limits and
 * followers apart. The later tests cover the image host, which shrinks photos, and the memory that
 * decoding may take.
 */
#include <QImageReader>
#include <QScopeGuard>
#include <QUrl>

#include "protocol/constants.h"
#include "protocol/pictures.h"
#include "protocol/upload_form.h"
#include "server/rights.h"
#include "support/test_pictures.h"

namespace tollundra::server {
namespace {

using namespace std::chrono_literals;
using namespace upload_form;
using testing::ElementsAre;
using testing::IsEmpty;

// The object comes by value, so the caller's own stays as it was. A key already there is
// overwritten and a new one added; none is removed, so a field is blanked with an empty string.
QJsonObject with(QJsonObject object, const QJsonObject& changes) {
    for (const QString& key : changes.keys()) object[key] = changes[key];
    return object;
}

class Posting : public Rights {
protected:
    ServerReply sendPicture(qint64 id, int number, const Player& as, const QByteArray& bytes = pictureBytes({80, 40}),
                            const QString& key = {}) const {
        // The filename climbs out of its folder in every send, so the accepted pictures also show
        // that such a name does not hinder them.
        return community.post(kUploadImagePath, bytes,
                              {{"USERID", as.udid},
                               {"USERIDENTIFIER", as.identifier},
                               {"AUTHORIZE", uploadKeyDigest(key)},
                               {"filename", "../../settings.json"},
                               {"FILEUPLOADID", QString::number(id)},
                               {"IMAGENR", QString::number(number)}});
    }

    // A refusal's text is no number and gives 0, so an id above 0 means that the form was taken.
    qint64 post() const { return community.call("postUpload", form, owner).text().toLongLong(); }

    QJsonObject check(const QJsonObject& changes = {}) const {
        const QJsonObject seed{{"category", "Seeds"}, {"platform", "PC"},       {"version", "1.8"},
                               {"seed", "Glacier"},   {"worldType", "Default"}, {"port", 0}};
        return community.call("checkSeed", with(seed, changes)).object();
    }

    // A reply without a seeds array counts as 0 too.
    qsizetype duplicates(const QJsonObject& changes = {}) const { return check(changes)["seeds"].toArray().size(); }

    // Initialised after the base class, whose owner it reads. The nickname differs from the
    // owner's, which lets a test see whose name the published record takes. Two pictures are
    // announced, so numbers 1 and 2 complete the upload.
    const QJsonObject form{
        {kUser, owner.udid}, {kNickname, "Somebody else"}, {kCategory, "Seeds"},    {kPlatform, "PC"},
        {kVersion, "1.8"},   {kTitle, "Glacier"},          {kDescription, "Cold."}, {kWorldType, "Default"},
        {kPictureCount, 2}};
};

TEST_F(Posting, OnlyASoundFormInTheCallersOwnNameIsTaken) {
    // The moderator's row below takes this same form, so the owner's 403 comes from the category
    // and not from the blank world type.
    const QJsonObject forModerators = with(form, {{kCategory, "Moderators"}, {kWorldType, ""}});
    // The impostor has the owner's udid but another device, and the stranger is a real player
    // whose form names the owner. The title's bound counts characters, not bytes: 26 é pass
    // although they are 52 bytes in UTF-8, and 27 do not.
    expectRights({
        {"check_image_slots", {}, nobody, 403},
        {"check_image_slots", {}, owner, 200},
        {"postUpload", form, impostor, 403},
        {"postUpload", form, stranger, 403},
        {"postUpload", forModerators, owner, 403},
        {"postUpload", with(forModerators, {{kUser, moderator.udid}}), moderator, 200},
        {"postUpload", with(form, {{kVersion, "../1.8"}}), owner, 400},
        {"postUpload", with(form, {{kWorldType, "Infinite"}}), owner, 400},
        {"postUpload", with(form, {{kTitle, ""}}), owner, 400},
        {"postUpload", with(form, {{kTitle, QString(27, u'é')}}), owner, 400},
        {"postUpload", with(form, {{kPictureCount, 7}}), owner, 400},
        {"postUpload", with(form, {{kTitle, QString(26, u'é')}}), owner, 200},
    });
}

TEST_F(Posting, TheLastPictureInAnyOrderPublishesAndTellsFollowers) {
    // Followed before the upload is published, since the notification is expected at that moment.
    community.follow(stranger, owner);
    const qint64 id = post();
    const ServerReply early = sendPicture(id, 2, owner);
    // With picture 1 missing the upload is not yet found as a duplicate, although the early reply
    // already holds its record.
    EXPECT_EQ(duplicates(), 0);
    EXPECT_THAT(community.notificationsOf(stranger), IsEmpty());

    EXPECT_EQ(sendPicture(id, 1, owner).body, early.body);
    const QJsonValue record = early.object().value("seeds")[0];
    EXPECT_EQ(record, check().value("seeds")[0]);
    EXPECT_EQ(record["user"], "Owner");
    EXPECT_THAT(community.notificationsOf(stranger), ElementsAre("Owner uploaded 'Glacier'."));
    // A published upload takes no picture a second time.
    EXPECT_EQ(sendPicture(id, 1, owner).status, 409);
}

// The host's settings give the app 4 uploads in 1200 seconds, which it counts once their pictures have all arrived and
// the last one's reply has come.
TEST_F(Posting, TheHostsLimitCountsCompletedUploadsAsTheAppDoes) {
    // Gives the status of the last picture, the one that completes the upload.
    const auto complete = [&] {
        const qint64 id = post();
        sendPicture(id, 1, owner);
        return sendPicture(id, 2, owner).status;
    };
    // Their pictures failed to arrive, and the app posted again.
    post();
    post();
    // The first is the fixture's. The last picture's reply of the second was lost, and the app posted it again.
    for (int i = 0; i < 4; ++i) {
        // These complete at 0, 100, 200 and 300 seconds. With the fixture's at 0 that makes five,
        // one more than the host's 4, and the clock ends at 400.
        ASSERT_EQ(complete(), 200);
        community.advance(100s);
    }
    const ServerReply sixth = community.call("postUpload", form, owner);
    EXPECT_EQ(sixth.status, 429);
    EXPECT_EQ(sixth.text(), "too many uploads: 4 in 1200 seconds at most");
    EXPECT_THAT(community.log(), testing::Contains("429 postUpload: too many uploads: 4 in 1200 seconds at most"));
    // The limit is counted for each player, so the owner's uploads do not hold up the stranger.
    EXPECT_EQ(community.call("postUpload", with(form, {{kUser, stranger.udid}}), stranger).status, 200);
    // The owner is still over the limit here, so a bad form and a forbidden category are refused
    // before the limit is looked at.
    EXPECT_EQ(community.call("postUpload", with(form, {{kVersion, "../1.8"}}), owner).status, 400);
    EXPECT_EQ(community.call("postUpload", with(form, {{kCategory, "Moderators"}, {kWorldType, ""}}), owner).status,
              403);

    // The app lets the next one through once the first is 1200 seconds old by its clock, which may run 5 seconds
    // ahead: 1195 by the server's.
    community.advance(794s);
    // 400 + 794 = 1194 seconds since the first uploads, one too few.
    EXPECT_EQ(community.call("postUpload", form, owner).status, 429);
    community.advance(1s);
    EXPECT_GT(post(), 0);
}

TEST_F(Posting, AFloodOfPostsWhosePicturesNeverComeIsCutShortByTheHostsLimit) {
    // The stranger has no upload from the fixture, so the count starts at nothing.
    const QJsonObject strangers = with(form, {{kUser, stranger.udid}});
    // At least 20, or four for each upload that the server lets through, one more than the host allows.
    for (const auto& [most, within, taken] :
         {std::tuple{4, 1200, 20}, std::tuple{1, 600, 20}, std::tuple{9, 600, 40}}) {
        // Four for each of most + 1 gives 20, 8 and 40, and the floor of 20 lifts the second.
        community.setAppInfo("uploadExhaustData", QJsonObject{{"max_amount", most}, {"within_time", within}});
        // The cap of 300 ends the loop even if no post is refused. The refused post itself is not
        // counted.
        int posted = 0;
        while (posted < 300 && community.call("postUpload", strangers, stranger).status == 200) ++posted;
        EXPECT_EQ(posted, taken) << most << " in " << within;
        // Lets the posts of this row grow too old to count in the next one.
        community.advance(std::chrono::seconds(within));
    }
    EXPECT_EQ(community.call("postUpload", strangers, stranger).status, 200);
}

TEST_F(Posting, PicturesComeOnlyFromTheOwnerAndMustBePictures) {
    const qint64 id = post();
    EXPECT_EQ(sendPicture(id, 1, stranger).status, 403);
    EXPECT_EQ(sendPicture(id, 1, impostor).status, 403);
    // The right player and device are not enough without the digest of the right key.
    EXPECT_EQ(sendPicture(id, 1, owner, pictureBytes({8, 8}), "another key").status, 403);
    EXPECT_EQ(sendPicture(id + 1, 1, owner).status, 404);
    // The form announced two pictures, so there is no third.
    EXPECT_EQ(sendPicture(id, 3, owner).status, 400);
    EXPECT_EQ(sendPicture(id, 1, owner, "<html>").status, 400);
    EXPECT_EQ(sendPicture(id, 1, owner, absurdPictureBytes()).status, 413);
    // The app has a heavier photo shrunk first.
    community.setAppInfo("maxImageUploadSize", 100);
    EXPECT_EQ(sendPicture(id, 1, owner).status, 413);
}

TEST_F(Posting, ADuplicateIsTheSameWorldOrTheSameAddress) {
    community.addUpload({.title = "Glacier", .platform = "PC", .worldType = "Default"});
    EXPECT_EQ(duplicates(), 1);
    // A query for all platforms also finds an upload made for one of them.
    EXPECT_EQ(duplicates({{"platform", "All"}}), 1);
    // A world's seed is compared with its case, unlike the server's address below.
    EXPECT_EQ(duplicates({{"seed", "glacier"}}), 0);
    EXPECT_EQ(duplicates({{"version", "1.7"}}), 0);
    EXPECT_EQ(duplicates({{"worldType", "Amplified"}}), 0);

    community.addUpload({.title = "play.example.org", .category = "Servers", .platform = "PC", .port = 25565});
    // Version 1.7 ruled out the world above but does not rule out a server, which is known by its
    // address and port.
    const QJsonObject server{
        {"category", "Servers"}, {"seed", "Play.Example.org"}, {"port", 25565}, {"version", "1.7"}};
    EXPECT_EQ(duplicates(server), 1);
    EXPECT_EQ(duplicates(with(server, {{"port", 25566}})), 0);
    // A server without an entry in the host's file counts as up.
    EXPECT_EQ(check(server)["isUp"], true);
    community.setHostFile("game_servers", QJsonObject{{"play.example.org:25565", QJsonObject{{"online", false}}}});
    EXPECT_EQ(check(server)["isUp"], false);
}

TEST_F(Posting, TheImageHostShrinksAPhotoAndForgetsItWhenAsked) {
    const auto shrink = [&](const QByteArray& photo) {
        return community.post("imagehost/3/upload", photo).object().value("data");
    };
    // Turns a link with the path /abc.jpg into abch.jpg, the name under which the shrunk copy is
    // fetched.
    const auto copyOf = [](const QJsonValue& data) {
        return QUrl(data["link"].toString()).path().mid(1).replace(".jpg", "h.jpg");
    };
    EXPECT_EQ(community.post("imagehost/3/upload", absurdPictureBytes()).status, 413);
    // More pixels than the server could decode at their full size, as a camera's may have.
    EXPECT_EQ(QImage::fromData(community.get(copyOf(shrink(pictureBytes({8192, 4608})))).body).size(),
              QSize(1024, 576));

    const QJsonValue data = shrink(pictureBytes({2048, 512}));
    const QString copy = copyOf(data);
    const auto remove = [&](const QString& hash) {
        community.sendRaw("DELETE /imagehost/3/image/" + hash.toUtf8() +
                          " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
    };
    // A star is taken as a plain hash that matches nothing, so the copy must still be there.
    remove("*");
    EXPECT_EQ(QImage::fromData(community.get(copy).body).size(), QSize(1024, 256));
    remove(data["deletehash"].toString());
    EXPECT_EQ(community.get(copy).status, 404);

    community.setAppInfo("imageSizeLimit", 100);
    EXPECT_EQ(community.post("imagehost/3/upload", pictureBytes({80, 40})).status, 413);
}

TEST(PictureMemory, IsBoundedByTheServerWhateverTheDecoderAllowsByDefault) {
    // The limit belongs to the whole process. The guard reads it before the next line changes it
    // and puts it back however the test ends, or later tests would run without one.
    const auto restore =
        qScopeGuard([kept = QImageReader::allocationLimit()] { QImageReader::setAllocationLimit(kept); });
    // To Qt, 0 means no limit, so whatever refuses the picture below is the server's own bound.
    QImageReader::setAllocationLimit(0);
    const Community community;
    // The header claims the size; the rest, too short for it, shows whether decoding was tried.
    const auto claiming = [](quint32 side) {
        QByteArray png = pictureBytes({8, 8}, "png");
        // A PNG holds its width at byte 16 and its height at byte 20, both big-endian.
        for (const qsizetype at : {16, 20}) qToBigEndian(side, png.data() + at);
        return png;
    };
    // At four bytes a pixel, 5000 a side needs 100 million bytes and 6000 needs 144 million. The
    // bound lies between: the first is tried and fails as a broken picture, the second is refused
    // for its size.
    EXPECT_EQ(community.post("imagehost/3/upload", claiming(5000)).status, 400);
    EXPECT_EQ(community.post("imagehost/3/upload", claiming(6000)).status, 413);
}

}  // namespace
}  // namespace tollundra::server
