/*
 * Draws one notification and reports its selection to the callback from the constructor. The row's
 * height is fixed at construction from the measured message, so header and message are placed from
 * the top edge and the date from the bottom one.
 */
#include "messages/notifications/notification_row.h"

#include "framework/lists/notice_rows.h"
#include "platform/display/image.h"

namespace tollundra::messages {
namespace {

constexpr double kTextLeft = 40;
constexpr double kHeaderY = 17;
constexpr double kIconSide = 14;
constexpr double kHeightWithoutMessage = 60;
constexpr Font kMessageFont = Font::light(13);
constexpr QColor kWarningRed(255, 155, 155);

constexpr std::array kIcons{"newfollower", "newmessage", "uploadapproved",  "uploadfeatured", "newrating", "newcomment",
                            "newreply",    "newupload",  "reportprocessed", "warning",        "news",      "update"};

// Used for both measuring and drawing. With different widths the message could wrap into more
// lines than the row has room for.
TextBox messageBox() { return {.width = screenWidth() - 50}; }

// The header is the server's text, so it only ever chooses among the icons that the app has.
QString iconOf(const QString& header) {
    // A header "New Follower!" becomes "newfollower", which is in the list; one that is not, such
    // as "Hello", gets the empty icon.
    const QString name = header.toLower().remove('!').remove(' ');
    return "notificationIcons/" + (std::ranges::count(kIcons, name.toStdString()) > 0 ? name : "empty") + ".png";
}

}  // namespace

// The fixed 60 covers all but the message: one measured at 32 makes the row 92 high. The record is
// moved into its member only after the base has read the message.
NotificationRow::NotificationRow(std::shared_ptr<const NotificationRecord> record, bool isNew,
                                 Callback<void()> onSelect)
    : TableRow(clearRow(kHeightWithoutMessage + measureText(record->message, kMessageFont, messageBox()).height())),
      record_(std::move(record)),
      isNew_(isNew),
      onSelect_(std::move(onSelect)) {}

void NotificationRow::render(RowView& view) {
    const QColor color = record_->kind == NotificationKind::Warning ? kWarningRed : kWhite;
    if (isNew_) view.add<Image>(At::center(kTextLeft / 2, height() / 2), "notification-newIcon.png", 10, 10);

    const auto& header = view.add<Text>(At::centerLeft(kTextLeft, kHeaderY), record_->header, Font::regular(16), color);
    view.add<Image>(At::centerLeft(header.right() + 4, kHeaderY), iconOf(record_->header), kIconSide, kIconSide);
    view.add<Text>(At::topLeft(kTextLeft, 31), record_->message, kMessageFont, color, messageBox());
    view.add<Text>(At::bottomLeft(kTextLeft, height() - 8), record_->date, Font::light(11), color)
        .setAlpha(190 / 255.0);
    view.add<Rect>(kTextLeft, height() - 1, width() - kTextLeft, 1, white(50));
}

void NotificationRow::onEvent(RowEvent event) {
    // Leaves before the highlight as well, so that a row which opens nothing does not react to a
    // press either.
    if (record_->opensNothing) return;
    highlight_.follow(*view(), event);
    if (isSelection(event)) onSelect_();
}

}  // namespace tollundra::messages
