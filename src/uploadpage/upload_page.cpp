/*
 * Builds the page from a record: title, rows, comments and a tool button, then asks the server for
 * what this viewer has done with the upload. Images and comments load once the page has been
 * entered. The viewer's state is kept for all to read, passed to the rows and then announced by an
 * event. On the way out the page tells the list before it whether its stored page can still be
 * used.
 */
#include "uploadpage/upload_page.h"

#include "core/globals.h"
#include "framework/list_padding.h"
#include "framework/people/profile_link.h"
#include "framework/screen_names.h"
#include "framework/widgets/button.h"
#include "uploadpage/comments/comments.h"
#include "uploadpage/moderation/moderator_button.h"
#include "uploadpage/owner/owner_menu.h"
#include "uploadpage/page_level.h"
#include "uploadpage/rows/buttons_row.h"
#include "uploadpage/rows/images_row.h"
#include "uploadpage/rows/info_row.h"
#include "uploadpage/rows/players_row.h"
#include "uploadpage/rows/skins_row.h"
#include "uploadpage/rows/uploader_row.h"
#include "uploads/rows/title_cut.h"
#include "uploads/sections.h"
#include "uploads/seen_list.h"

namespace tollundra::uploadpage {
namespace {

constexpr int kTitleLimit = 24;

TableViewOptions listOptions() {
    return {.height = screenHeight() - kBelowToolbar - creator::getPadding().bottompadding,
            .noLines = true,
            .hideScrollBar = true,
            .disableSwipeEvents = true};
}

void markAsSeen(const UploadPageRecord& record) {
    if (record.video) {
        uploads::SeenList().append(uploads::category::kVideos, record.id.text());
    } else {
        uploads::SeenList().append(*record.upload);
    }
}

}  // namespace

// Members are initialised in the order the class declares them. record_ comes first because
// pictures_ and isVideo() read it, and list_ comes before the header and the swipe that take it.
UploadPage::UploadPage(UploadPageRecord record)
    : FramedScreen(screens::kSeed, {}),
      record_(std::move(record)),
      state_{.removePageTable = entry().pageTable->removePageTable},
      list_(addTable(listOptions())),
      pictures_(record_),
      header_(list_, toolbar(), isVideo() ? StretchingHeader::Pace::Full : StretchingHeader::Pace::Slow),
      swipe_(*this, list_) {
    markAsSeen(record_);
    showTitle();
    addRows();
    comments_ = std::make_unique<Comments>(*this);
    addToolButton();
    addBanner();
    // Comes after addRows(), because applyViewerState() writes straight to the rows made there.
    api::getUserUploadData(*this, record_, [this](const UploadViewerState& viewer) { applyViewerState(viewer); });
}

UploadPage::~UploadPage() = default;

// An upload without a udid belongs to nobody, even if the viewer's own udid is empty too.
bool UploadPage::isOwnUpload() const { return !upload().udid.isEmpty() && upload().udid == globals().udid; }

void UploadPage::showTitle() {
    toolbar().setTitle(uploads::cutTitle(shownTitle(upload()), uploads::scaledLimit(kTitleLimit)));
}

void UploadPage::rememberPagePosition() const {
    // Coming back asks in one page for all the comments up to the end of the last page asked for.
    const auto [start, pop] = comments_->section().range();
    // If the last page asked for was 20 comments from 40, this stores 60 from 0.
    creator::update({.listPos = list_.getContentPosition(), .pop = start + pop, .start = 0});
}

void UploadPage::openProfile(const UserSummary& user) {
    rememberPagePosition();
    goDeeper(screens::kProfile, profileKeys(user));
}

void UploadPage::back() {
    // A follow or unfollow on this page can change what belongs in the stream, so a page opened
    // from there has its stored list dropped even if nothing else asked for that.
    const bool streamIsStale =
        entry().section == uploads::section::kStream && uploadPageRows_.userRow->hasFollowChanged();
    goBack(pageLevelKeys(state_.removePageTable || streamIsStale));
}

// Nothing is downloaded before, so that the page slides in undisturbed.
void UploadPage::entered() {
    uploadPageRows_.imagesRow->loadImages();
    comments_->section().load();
}

void UploadPage::addRows() {
    const TableView::Batch batch(list_);
    UploadPageRows& rows = uploadPageRows_;
    rows.userRow = &list_.insertRow<UploaderRow>(*this);
    rows.imagesRow = &list_.insertRow<ImagesRow>(*this);
    if (upload().category == uploads::category::kSkins) list_.insertRow<SkinsRow>(*this);
    rows.uploadButtonsRow = &list_.insertRow<ButtonsRow>(*this);
    rows.uploadInfoRow = &list_.insertRow<InfoRow>(*this);
    // Stays null in the other categories, so whoever uses this row must check it first, as
    // applyViewerState() does.
    if (upload().category == uploads::category::kServers) rows.playerListRow = &list_.insertRow<PlayersRow>(*this);
}

void UploadPage::addToolButton() {
    const At corner = At::centerRight(screenWidth() - 2, Toolbar::kYCenter);
    // Ownership is tested first: a moderator gets the owner's menu on their own upload, not the
    // moderator's button.
    if (isOwnUpload()) {
        toolbar().contents().add<Button>(corner, "editSeed", 40, 40, *this, [this] { showOwnerMenu(*this); });
    } else if (globals().moderator && !isVideo()) {
        toolbar().contents().add<ModeratorButton>(corner, *this);
    }
}

void UploadPage::applyViewerState(const UploadViewerState& viewer) {
    // Stored before the rows are told and the event goes out, so that whatever they trigger finds
    // the new state here.
    state_.viewer = viewer;
    if (!isVideo()) {
        const UploadPageRows& rows = uploadPageRows_;
        // Only raises the flag. A reply without it leaves a flag that the record already carries.
        if (globals().moderator && viewer.flagged) upload().flagged = true;
        rows.userRow->setFollowerState(followStateOf(viewer.isSubscribed));
        rows.uploadButtonsRow->setFavoriteState(viewer.isFavorited);
        rows.uploadInfoRow->setOwnRating(viewer.rating);
        if (rows.playerListRow) rows.playerListRow->redraw();
    }
    // Sent for videos too, although their rows are not updated above.
    creator::dispatchEvent(kGotUserUploadData);
}

}  // namespace tollundra::uploadpage
