/*
 * Lays out one upload's row, whose height is settled in the constructor before anything is drawn.
 * render puts down the dividing line, the thumbnail and the title, and then either the moderator's
 * notice or the details. The upload, the options and the thumbnail's source are kept in the row
 * and not in the view, so a view can be drawn again at any time. FavoriteRow builds on both render
 * and onEvent.
 */
#include "uploads/seedlist/upload_row.h"

#include "framework/avatars/avatar.h"
#include "platform/display/text.h"
#include "uploads/rows/counters.h"
#include "uploads/rows/thumbnail.h"
#include "uploads/rows/title_cut.h"

namespace tollundra::uploads {
namespace {

constexpr double kTitleLeft = 139;
constexpr double kTextLeft = 141;
constexpr double kMargin = 5;
constexpr double kFootRise = 12;  // From the row's bottom edge to the middle of its last line.
constexpr double kAvatarCell = 1.25;

constexpr Font kTitleFont = Font::bold(13);
constexpr Font kNoticeFont = Font::lightItalic(11);
constexpr QColor kDetailColor = white(190);

// Used for measuring as well as for drawing, so both wrap the notice alike, at 172 on a screen 320
// wide.
TextBox noticeBox() { return {.width = screenWidth() - 148}; }

RowOptions rowFor(const UploadRecord& upload, bool showsNotice) {
    constexpr double kRoomForNotice = 30;
    const double notice = showsNotice ? measureText(upload.notice, kNoticeFont, noticeBox()).height() : 0;
    // A notice up to 30 high fits beside the thumbnail. One that is 50 high makes the row 20
    // higher; one that is 25 high changes nothing, as the difference is not allowed below zero.
    RowOptions row = clearRow(Thumbnail::kHeight + std::max(notice - kRoomForNotice, 0.0));
    row.backgroundStopAtLine = true;
    return row;
}

}  // namespace

// The order matters: the base reads the upload before it is moved from, and the thumbnail's source
// is taken from upload_, which is declared ahead of it, as the parameter is empty by then.
UploadRow::UploadRow(UploadPtr upload, UploadRowOptions options)
    : TableRow(rowFor(*upload, options.showsNotice)),
      upload_(std::move(upload)),
      options_(std::move(options)),
      thumbnail_(thumbnailSource(*upload_)) {}

void UploadRow::render(RowView& view) {
    view.add<Rect>(Thumbnail::kWidth, height() - 1, width() - Thumbnail::kWidth, 1, white(70));
    view.add<Thumbnail>(thumbnail_);
    drawTitle(view);
    if (options_.showsNotice) {
        drawNotice(view);
    } else {
        drawDetails(view);
    }
}

void UploadRow::onEvent(RowEvent event) {
    // The highlight is told of every event, including those that do not open the upload.
    highlight_.follow(*view(), event);
    if (isSelection(event)) options_.onOpen();
}

void UploadRow::drawTitle(Group& view) const {
    // In a row 320 wide the title has 320 - 5 - 139 = 176. A banner 40 wide takes that and another
    // margin away, which leaves 131.
    double room = width() - kMargin - kTitleLeft;
    if (options_.banner) {
        room -= view.add<UploadBanner>(At::centerRight(width() - kMargin, 13), *options_.banner).width() + kMargin;
    }

    // Two limits apply in turn: the title is cut to the row's limit first, and then shortened to
    // the room measured above.
    const QString title = cutTitle(upload_->seed, rowTitleLimit());
    view.add<Text>(At::centerLeft(kTitleLeft, 14), elideText(title, kTitleFont, room), kTitleFont);
}

void UploadRow::drawDetails(Group& view) const {
    view.add<CountersLine>(At::centerLeft(kTextLeft, height() - kFootRise), *upload_).addMarks(*upload_);
    // A sticky upload shows only its counters and marks, with neither description nor uploader.
    if (upload_->sticky) return;

    constexpr Font font = Font::regular(10);
    view.add<Text>(At::topLeft(kTextLeft, 23), elideText(upload_->header, font, globals().headerMaxWidth), font,
                   kDetailColor);
    drawUploader(view, 45);
}

void UploadRow::drawNotice(Group& view) const {
    view.add<Text>(At::topLeft(kTextLeft, 24), upload_->notice, kNoticeFont, kDetailColor, noticeBox());
    // Measured from the bottom edge, so the uploader moves down with a row that a long notice has
    // made higher.
    if (!upload_->sticky) drawUploader(view, height() - kFootRise);
}

void UploadRow::drawUploader(Group& view, double y) const {
    const auto& face = view.add<Avatar>(At::centerLeft(kTextLeft, y), upload_->avatar, kAvatarCell);
    view.add<Text>(At::centerLeft(face.right() + 4, y), cutTitle(upload_->user, scaledLimit(39)), Font::light(10),
                   kDetailColor);
}

}  // namespace tollundra::uploads
