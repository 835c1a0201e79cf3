/*
 * Journeys that share an upload by social network, mail, share sheet or copied link. Each test
 * opens an upload by its link, which works for sections that the list does not show, picks an
 * entry from the share menu and reads what the recorded composers were given. The checks are about
 * the text: which template is used, how the title is fitted into it and which word names the kind
 * of upload.
 */
#include "journeys/uploadpage/page_journey.h"

namespace tollundra {
namespace {

using testing::SizeIs;

class SharingAnUpload : public PageJourney {
protected:
    void share(const QString& choice) {
        phone.tapImage("sharebtn.png");
        phone.tap(choice);
    }
};

TEST_F(SharingAnUpload, EachComposerGetsItsTemplateFilledIn) {
    // The title contains things that look like placeholders, "<device>" and "%1". They must come
    // out as plain text, so the title may not be run through the substitution again after it is
    // filled in.
    const qint64 id = open({.title = "<device> & 100%1 fun", .pictures = 2});
    share("Facebook");
    EXPECT_EQ(recorded().facebook.posts.at(0).message, "I found the seed '<device> & 100%1 fun' on Tollundra!");

    share("Twitter");
    // Twitter gets the first 14 characters of the title and two dots, and one of the two pictures;
    // the mail below gets both.
    EXPECT_EQ(recorded().twitter.posts.at(0).message, "Check out '<device> & 100..' on Tollundra Pro!");
    EXPECT_THAT(recorded().twitter.posts.at(0).images, SizeIs(1));

    share("Email");
    const Mail mail = recorded().mailComposer.drafts.at(0);
    // The mail's body is HTML, so the title is escaped there, unlike in the two posts above.
    EXPECT_TRUE(mail.htmlBody.contains("'&lt;device&gt; &amp; 100%1 fun' for the Pocket Edition"));
    EXPECT_THAT(mail.attachments, SizeIs(2));

    phone.tapImage("copyurlbtn.png");
    EXPECT_EQ(recorded().pasteboard.text, shareLink(QString::number(id)));
}

TEST_F(SharingAnUpload, AMailKeepsTheSubjectAsItStandsAndOnlyASeedFillsInTheBody) {
    // The server's template replaces the built-in one. Its subject carries the same placeholders
    // as its body, to show that they are filled in only in the body.
    community.setAppInfo("email_share_t", QJsonObject{{"subject", "Look: <seedname> (<device>)"},
                                                      {"body", "'<seedname>' for the <device>"}});
    const qint64 seed = community.addUpload({.title = "<b>50% & co", .platform = "Console"});
    const qint64 creation = community.addUpload({.title = "<b>50% & co", .category = "Creations"});
    phone.launch();
    for (const qint64 id : {seed, creation}) {
        phone.openLink(shareLink(QString::number(id)));
        share("Email");
        phone.tapImage("back.png");
    }

    const std::vector<Mail>& drafts = recorded().mailComposer.drafts;
    ASSERT_THAT(drafts, SizeIs(2));
    for (const Mail& mail : drafts) EXPECT_EQ(mail.subject, "Look: <seedname> (<device>)");
    EXPECT_EQ(drafts[0].htmlBody, "'&lt;b&gt;50% &amp; co' for the PC version");
    // A creation does not use the server's body but the app's own text, with the title still
    // escaped.
    EXPECT_TRUE(
        drafts[1].htmlBody.startsWith("Hey,<br>I just found the upload '&lt;b&gt;50% &amp; co' in the app "
                                      "<b>Tollundra Pro</b>. Check it out!!<br><br>App link iOS: "))
        << drafts[1].htmlBody.toStdString();
}

TEST_F(SharingAnUpload, TheShareSheetGetsTheSkinItself) {
    open({.category = "Skins"});
    // With the share sheet available the menu offers its own entries, such as "All" and "First",
    // and what they send goes to the sheet.
    recorded().shareSheet.available = true;
    share("All");
    const SocialPost post = recorded().shareSheet.posts.at(0);
    EXPECT_EQ(post.message, "I just found great skin in the app Tollundra Pro. Check it out!");
    ASSERT_THAT(post.images, SizeIs(1));
    // The sheet is handed a file, which must exist by the time it is shared.
    EXPECT_TRUE(post.images[0].exists());
    EXPECT_TRUE(post.images[0].name().endsWith("-1.png"));
}

TEST_F(SharingAnUpload, TheSheetAndFacebookNameTheKindOfUploadEachInTheirOwnWords) {
    // The two texts choose their word separately: a skin is a "skin" on the sheet but a "seed" on
    // Facebook, while a forum thread is a "thread" on both.
    struct Case {
        const char* category;
        const char* sheetWord;
        const char* facebookWord;
    };
    const std::vector<Case> cases{{"Skins", "skin", "seed"},
                                  {"Off topic", "thread", "seed"},
                                  {"Private", "thread", "seed"},
                                  {"Forum", "thread", "thread"},
                                  {"Creations", "creation", "creation"}};
    std::vector<qint64> ids;
    // All belong to the player, so that the private one can be opened too.
    for (const Case& each : cases) ids.push_back(community.addUpload({.owner = me, .category = each.category}));
    phone.launch();
    for (size_t i = 0; i < cases.size(); ++i) {
        phone.openLink(shareLink(QString::number(ids[i])));
        // Switching the sheet on and off between the two shares reaches both menus from the same
        // page.
        recorded().shareSheet.available = true;
        share("First");
        EXPECT_EQ(recorded().shareSheet.posts.back().message,
                  QString("I just found great %1 in the app Tollundra Pro. Check it out!").arg(cases[i].sheetWord));
        recorded().shareSheet.available = false;
        share("Facebook");
        EXPECT_EQ(recorded().facebook.posts.back().message,
                  QString("I found the %1 'Floating islands' on Tollundra!").arg(cases[i].facebookWord));
        phone.tapImage("back.png");
    }
}

TEST_F(SharingAnUpload, ATweetShortensOnlyTitlesLongerThanFifteenCharacters) {
    // Fifteen characters are the longest title kept whole. Sixteen are cut to 14 and two dots, so
    // "Exactly sixteen!" becomes "Exactly sixtee..".
    const qint64 fifteen = community.addUpload({.title = "Exactly fifteen"});
    const qint64 sixteen = community.addUpload({.title = "Exactly sixteen!"});
    phone.launch();
    phone.openLink(shareLink(QString::number(fifteen)));
    share("Twitter");
    phone.tapImage("back.png");
    phone.openLink(shareLink(QString::number(sixteen)));
    share("Twitter");
    ASSERT_THAT(recorded().twitter.posts, SizeIs(2));
    EXPECT_EQ(recorded().twitter.posts[0].message, "Check out 'Exactly fifteen' on Tollundra Pro!");
    EXPECT_EQ(recorded().twitter.posts[1].message, "Check out 'Exactly sixtee..' on Tollundra Pro!");
}

TEST_F(SharingAnUpload, AModeratorsThreadStaysInItsSection) {
    community.makeModerator(me);
    open({.owner = me, .category = "Moderators", .platform = "Moderators"});
    phone.tapImage("sharebtn.png");
    dismiss("", "Can not share moderator uploads.");
    phone.tapImage("copyurlbtn.png");
    dismiss("Moderator upload", "Moderator uploads can not be copied to other sections.");
    // The alert alone would not prove the refusal; the pasteboard must have stayed empty as well.
    EXPECT_EQ(recorded().pasteboard.text, "");
}

}  // namespace
}  // namespace tollundra
