/*
 * Parses server replies into records and checks the values, file names and addresses derived from
 * them. Replies mix numbers, text and flags, so the tests feed fields in several forms. The
 * address test pins the exact text, escaping included, and the last test holds two parsers to one
 * reading of a session id.
 */
#include "core/edition.h"
#include "core/network/replies.h"
#include "core/network/resized_picture.h"
#include "core/records/notification_custom.h"
#include "core/records/pm_session.h"
#include "core/records/upload_images.h"
#include "support/core_fixture.h"

namespace tollundra {
namespace {

using Records = CoreTest;

TEST_F(Records, AListPageKeepsTheUploadsThatParse) {
    const auto parse = reply::object(parseListPage);
    const auto page = parse(R"({"loadMore": "yes", "upotd": {"id": 9, "isSponsored": false, "pictures": 1e9}, "seeds": [
        {"id": "5", "seed": -42, "votes": "2", "sticky": "yes", "status": "featured", "isSponsored": 0},
        {"seed": "no id"}, 7]})");

    // Of the three entries one has no id and one is no object. The test must stop here if none is
    // left, as front() needs one.
    ASSERT_EQ(page.value().records.size(), 1U);
    const UploadRecord& upload = *page->records.front();
    EXPECT_EQ(std::tuple(upload.id, upload.votes, upload.pictures), std::tuple(5, 2, 1));
    EXPECT_EQ(upload.seed, "-42");
    EXPECT_EQ(upload.status, UploadStatus::Featured);
    // A 0 in isSponsored counts as set, unlike the false in the upotd entry.
    EXPECT_TRUE(upload.sticky && upload.isSponsored && page->loadMore);
    EXPECT_FALSE(page->upotd->isSponsored);
    // The 1e9 is held to 100, while the missing count above gives 1.
    EXPECT_EQ(page->upotd->pictures, 100);
    for (const char* bad : {"", "[]", "{}", R"({"seeds": 3})"}) EXPECT_FALSE(parse(bad)) << bad;
}

TEST_F(Records, TheAverageRoundsToHalfStars) {
    for (const auto& [stars, votes, average] : {std::tuple(0, 0, 0.0), {7, 2, 3.5}, {13, 4, 3.5}, {16, 5, 3.0}}) {
        // 13 / 4 = 3.25 goes up to 3.5 and 16 / 5 = 3.2 down to 3.0; without votes the average is
        // 0.
        EXPECT_EQ((UploadRecord{.votes = votes, .stars = stars}.halfStarAverage()), average);
    }
}

TEST_F(Records, PictureAddressesEscapeWhatTheServerSent) {
    const UploadRecord upload{
        .id = 7, .date = "2014-05-31 10:00", .platform = "PC", .version = "1.8", .filename = "a/b?"};
    const QString base = creator::getSite() + "tollundra/user_uploads/PC/1%2e8/2014/05%2d31/";
    // The dot and the hyphen are escaped as well as the slash and the question mark; the time of
    // day is left out of the path.
    EXPECT_EQ(imageUrl(upload, 2), base + "a%2fb%3f2.jpg");
    EXPECT_EQ(thumbnailUrl(upload), base + "thumbnails/a%2fb%3f.jpg");
    EXPECT_EQ(videoStillFile(upload, 1, ImageSize::Full).name(), "7-video1-fullsize.jpg");

    // The %1 must come out as %251 and not be taken for a placeholder. The size is asked for
    // doubled, 375 by 271 as 750 by 542.
    EXPECT_EQ(resizedPictureUrl("x/%1", {375, 271}),
              creator::getSite() + "resize?url=x%2f%251&container=focus&resize_w=750&resize_h=542&refresh=300");
    appInfo().isGoogleResize = false;
    EXPECT_EQ(resizedPictureUrl("x", {375, 271}), "x");
}

TEST_F(Records, ConversationsAndNotificationsNameTheirSessionAlike) {
    const auto session = reply::object(parsePmSession)(
        R"({"sessionid": 12, "notifications": "no", "status": "closed", "users": [{"udid": "G:1"}, {}]})");
    const NotificationCustom custom = parseNotificationCustom({{"t", "pm"}, {"sessionid", "12"}});
    // One id came as a number and the other as text, yet they must be equal.
    EXPECT_EQ(session.value().sessionid, custom.sessionid);
    EXPECT_EQ(session->status, PmSession::Status::Closed);
    EXPECT_EQ(session->users.size(), 1U);
    EXPECT_EQ(session->notifications, false);
    EXPECT_FALSE(session->isReportTicket());

    EXPECT_EQ(custom.t, NotificationKind::Pm);
    EXPECT_EQ(parseNotificationCustom({{"t", "neutral"}}).t, NotificationKind::Other);
    // A missing kind is kept apart from an unknown one.
    EXPECT_EQ(parseNotificationCustom({}).t, std::nullopt);
}

}  // namespace
}  // namespace tollundra
