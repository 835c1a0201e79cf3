/*
 * Draws a server's row in layers: pictures, shade, address, foot and, on top, a status layer that
 * can be redrawn alone. The status may arrive before or after render(). setStatus() stores it and
 * redraws only if the layer exists, while render() draws whatever is stored by then. drawStatus()
 * places the badge first, because the line beside it gets the room that the badge leaves.
 */
#include "uploads/servers/server_row.h"

#include "framework/widgets/tappable.h"
#include "platform/display/text.h"
#include "uploads/rows/caption_shade.h"
#include "uploads/rows/counters.h"
#include "uploads/rows/title_cut.h"

namespace tollundra::uploads {
namespace {

constexpr double kHeight = kServerImagesMaskHeight;
constexpr double kMargin = 6;
constexpr double kAddressTop = kHeight - 62;
constexpr double kStatusY = kHeight - 35;
constexpr double kSeparatorY = kHeight - 24;
constexpr double kFootY = kHeight - 12;
constexpr int kDescriptionBytes = 160;

constexpr Font kDetailFont = Font::light(12);
constexpr QColor kOnlineGreen{24, 255, 0};
constexpr QColor kOfflineRed{245, 81, 64};

// Whatever a line of the row has room for, of a text that may have several.
void addFirstLine(Group& parent, double y, const QString& text, double room) {
    // A text without a line break is its own first section, so it passes whole.
    parent.add<Text>(At::centerLeft(kMargin, y), elideText(text.section('\n', 0, 0), kDetailFont, room), kDetailFont);
}

// Null for a server that is online but does not count its players.
DisplayObject* addBadgeContent(Group& parent, const std::optional<ServerInfo>& status) {
    // No status means that no answer has come yet, which is not the same as offline.
    if (!status) {
        Sprite& spinner = creator::makeSprite(parent, 0, 0, {.scale = 0.5});
        spinner.setAlpha(0.75);
        return &spinner;
    }
    // Tested before the players, so an offline server shows this even if its status holds a count.
    if (!status->isOnline) return &parent.add<Text>("Offline", Font::bold(8), kOfflineRed);
    if (!status->players) return nullptr;
    const QString count = QString("%1/%2").arg(status->players->online).arg(status->players->limit);
    return &parent.add<Text>(count, Font::bold(10), kOnlineGreen);
}

// Centres `content`, a member of `parent`, on a dark plate. Returns the plate's left edge.
double putOnPlate(Group& parent, DisplayObject& content, At corner) {
    // Leaves 6 units free on either side and half a unit above and below: content of 40 x 10 gets
    // a plate of 52 x 11.
    const QSizeF size = content.bounds().size() + QSizeF(12, 1);
    auto& plate = parent.add<RoundedRect>(corner, size.width(), size.height(), 3, black(150));
    content.place(At::center(plate.centerX(), plate.centerY()));
    // The plate needs the content's size and is therefore added after it, so it would cover the
    // content without this.
    content.toFront();
    return plate.left();
}

// Returns the badge's left edge.
double addBadge(Group& parent, const std::optional<ServerInfo>& status) {
    const At corner = At::bottomRight(screenWidth() - kMargin, kSeparatorY - 4);
    DisplayObject* content = addBadgeContent(parent, status);
    // Without a badge the screen's right edge stands in for the badge's left one.
    return content ? putOnPlate(parent, *content, corner) : screenWidth();
}

}  // namespace

ServerRow::ServerRow(UploadPtr server, Callback<void()> onOpen)
    : TableRow({.height = kHeight, .rowColor = white(80), .lineColor = kTransparent, .dontRenderOnTouch = true}),
      server_(std::move(server)),
      onOpen_(std::move(onOpen)),
      slides_(*this, server_, slidePictures(*server_)) {}

void ServerRow::setStatus(ServerInfo status) {
    status_ = std::move(status);
    // Before the first render() there is no layer to draw on, and render() will pick up the stored
    // status itself.
    if (statusLayer_) drawStatus();
}

void ServerRow::render(RowView& view) {
    drawPictures(view);
    if (server_->isSponsored) {
        putOnPlate(view, view.add<Text>("Sponsored", Font::light(15)), At::topRight(width() - kMargin, kMargin));
    }
    addCaptionShade(view, kHeight, kHeight / 2);
    drawAddress(view);
    drawFoot(view);
    // A group of its own, so that drawStatus() can empty it without touching the rest of the row.
    statusLayer_ = view.add<Group>();
    drawStatus();
}

void ServerRow::onEvent(RowEvent event) {
    if (isSelection(event)) onOpen_();
}

// The slideshow is taller than the row, which shows its middle.
void ServerRow::drawPictures(Group& view) {
    const QSizeF size = globals().slideViewSize;
    // A slideshow 61 units taller than the row gets an overhang of 30. The layer moves up by that
    // much, and the window starts as far down within the layer, so the visible part begins exactly
    // at the row's top.
    const double overhang = std::floor((size.height() - kHeight) / 2);
    const QRectF window(0, overhang, width(), kHeight);

    auto& layer = view.add<Group>();
    layer.setY(-overhang);
    layer.clipTo(window);
    passTouchesToList(layer.add<Rect>(window, kTransparent));
    slides_.showIn(layer, {.size = size, .rotates = true, .spinner = {.scale = 0.9, .dark = true}});
}

void ServerRow::drawAddress(Group& view) const {
    // Only the seed is cut, so the port stays whole. An address that is still too wide gets
    // smaller instead of losing its end.
    const QString address = cutTitle(server_->seed, scaledLimit(26)) + ':' + QString::number(server_->port);
    view.add<Text>(At::topLeft(kMargin, kAddressTop), address, Font::bold(15)).shrinkToFit(width() - 2 * kMargin);
}

void ServerRow::drawFoot(Group& view) const {
    view.add<Rect>(kMargin, kSeparatorY, width() - 2 * kMargin, 0.5, white(75));
    const auto& counters = view.add<CountersLine>(At::centerRight(width() - kMargin, kFootY), *server_);
    // In a row 320 wide, counters that start at 230 leave 218, so the fixed limit of 194 holds.
    // Counters that start at 190 leave only 178, and the text gives way to them.
    const double room = std::min(width() - 126, counters.left() - 2 * kMargin);
    addFirstLine(view, kFootY, cutToBytes(server_->directions, kDescriptionBytes), room);
}

void ServerRow::drawStatus() const {
    Group& layer = *statusLayer_;
    // Without this, the spinners or the previous badge would stay under the new one.
    layer.removeChildren();
    // A badge that starts at 250 leaves 238 units. With a narrow badge or none, the fixed limit is
    // the smaller one.
    const double room = std::min(width() - 54, addBadge(layer, status_) - 2 * kMargin);
    if (status_) {
        addFirstLine(layer, kStatusY, status_->isOnline ? status_->name : "-", room);
    } else {
        // Stands where the server's name will be, until a status makes drawStatus() run again.
        creator::makeSprite(layer, 0, 0, {.scale = 0.5}).place(At::centerLeft(kMargin, kStatusY));
    }
}

}  // namespace tollundra::uploads
