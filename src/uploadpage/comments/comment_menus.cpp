/*
 * Shows the alerts behind a comment's buttons and carries out the choice made in them. Each alert
 * numbers its buttons from 1 and lets No or Cancel match nothing. Removing and flagging talk to
 * the server, and share one activity indicator that every outcome takes down again.
 */
#include "uploadpage/comments/comment_menus.h"

#include "core/alerts/alerts.h"
#include "core/globals.h"
#include "framework/people/flag_alerts.h"
#include "framework/people/social_api.h"
#include "platform/native/activity_indicator.h"
#include "uploadpage/reports/report_form.h"
#include "uploadpage/upload_page.h"
#include "users/blocking/restriction_popup.h"

namespace tollundra::uploadpage {

void CommentMenus::confirmDeletion(CommentRow& row) {
    const auto choose = [this, &row](AlertEvent event) {
        // Ownership is tested here as well, whatever row the question was opened for.
        if (event.clicked(2) && row.comment()->author.udid == globals().udid) remove(row, RemovalBy::Author);
    };
    creator::showAlert("Delete comment?", "Do you want to delete this comment?", {"No", "Yes"}, {row, choose});
}

void CommentMenus::showOptions(CommentRow& row) {
    const Comment& comment = *row.comment();
    // The callback refers to a comment that the row owns, which is why it is tied to `row` below.
    const auto choose = [this, &comment](AlertEvent event) {
        const users::PreAddedUser author{comment.author, comment.userid};
        if (event.clicked(1)) users::blockedusers::make(page_, author);
        if (event.clicked(2)) users::ignoredusers::make(page_, author);
        if (event.clicked(3))
            openReportForm(page_, {ReportedObject::Kind::Comment, comment.id}, comment.author.nickname);
    };
    creator::showAlert(comment.author.nickname, "", {"Block user", "Ignore user", "Report comment", "Cancel"},
                       {row, choose});
}

void CommentMenus::showModeration(CommentRow& row) {
    const auto choose = [this, &row](AlertEvent event) {
        // The moderator right is read when the answer comes, not when the menu opens.
        if (!globals().moderator) return;
        if (event.clicked(1)) remove(row, RemovalBy::Moderator);
        if (event.clicked(2)) composer_.warnAuthor(row.comment());
        if (event.clicked(3)) flag(row.comment()->author);
    };
    creator::showAlert(row.comment()->author.nickname, "", {"Remove comment", "Warn user", "Flag user", "Cancel"},
                       {row, choose});
}

void CommentMenus::remove(CommentRow& row, RemovalBy by) {
    indicator_ = showActivityIndicator();
    // The row may be gone by the time the server answers, so it is held as a Ref and tested; the
    // indicator goes either way.
    const auto removed = [this, row = Ref(row)] {
        indicator_.reset();
        if (row) section_.remove(*row);
    };
    api::removeComment(page_, page_.record(), row.comment()->id, by, removed, [this] { indicator_.reset(); });
}

void CommentMenus::flag(const UserSummary& author) {
    indicator_ = showActivityIndicator();
    const auto toggled = [this](bool isFlagged) {
        indicator_.reset();
        showFlagged("user", isFlagged);
    };
    // Flagging has a third outcome besides success and failure, with a message of its own.
    const auto unclear = [this] {
        indicator_.reset();
        showFlaggingTrouble("user");
    };
    tollundra::api::flagUser(
        page_, author, {}, toggled, [this] { indicator_.reset(); }, unclear);
}

}  // namespace tollundra::uploadpage
