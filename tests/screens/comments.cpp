/*
 * Photographs the comment screens, first as a moderator who warns a user, then on an upload
 * without comments. Taps look for texts and images on the screen, so the steps before them have to
 * bring these into view.
 */
#include "protocol/share_code.h"
#include "screens/gallery.h"

namespace tollundra {
namespace {

using CommentScreens = Gallery;

TEST_F(CommentScreens, ReadingAndWriting) {
    // The role is given before the launch, so the app starts out with it.
    community.makeModerator(me);
    phone.launch();
    phone.tapAt({150, 330});
    phone.scrollToImage("reply.png");
    phone.drag({100, 400}, {100, 150});
    shoot("comments");

    phone.tapImage("mod_spam.png");
    shoot("comments-moderation");
    phone.tap("Warn user");
    phone.type("please keep to the subject.");
    phone.settle();
    shoot("comments-bar");
    phone.tapImage("sendComment.png");
    phone.tap("Ok");
    phone.scrollTo("(Warning)");
    phone.tapImage("upvote-gray.png");
    shoot("comments-warning");
}

TEST_F(CommentScreens, EmptyThreadAndLinks) {
    const qint64 upload = community.addUpload();
    phone.launch();
    phone.openLink(shareLink(QString::number(upload)));
    phone.scrollTo("Be the first to comment this upload!");
    shoot("comments-none");

    const QString text = "Like " + shareLink("12") + " by tollundra://@pebblefox";
    phone.tapImage("commentbtn.png");
    phone.type(text);
    phone.settle();
    shoot("comments-first");
    phone.tapImage("sendComment.png");
    phone.tap("Ok");
    phone.scrollTo(text);
    // The comment holds a link to an upload and one to a user, and tapping it opens the sheet for
    // them.
    phone.tap(text);
    shoot("link-sheet");
}

}  // namespace
}  // namespace tollundra
