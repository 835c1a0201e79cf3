/*
 * Draws the menu's headers and entries and reacts to taps on them. `EntryRow` draws highlight,
 * icon and caption, and its `onEvent` lights the row and calls `choose` on a selection. A
 * `PlaceRow` then hands its destination to `leave_`, while an `OutsideAppRow` opens something
 * outside the app and leaves the menu as it is. The caption and the highlight exist only after
 * `render`, so `caption()` and `setLit()` must not be used before it.
 */
#include "framework/menu/entry_rows.h"

#include "core/display/spinner.h"
#include "framework/api.h"
#include "framework/downloaded_icon.h"
#include "framework/menu/sliding_group.h"
#include "platform/device/opener.h"

namespace tollundra::menu {
namespace {

constexpr double kHeaderHeight = 22;
constexpr double kEntryHeight = 34;
constexpr double kMargin = 10;
constexpr double kIconSize = 28;
constexpr double kCaptionLeft = kMargin + kIconSize + kMargin;

// How a header looks on the menu's ground, for the copy under which the entries scroll.
constexpr QColor kStuckHeader{35, 64, 84};

Image& addHighlight(RowView& view) {
    return view.add<Image>(At::topLeft(0, 0), "sidemenu-highlight.png", screenWidth(), kEntryHeight);
}

QString newReportsText(qint64 count) {
    // Gives "No new reports" for 0, "1 new report" for 1 and "5 new reports" for 5.
    return (count == 0 ? "No" : QString::number(count)) + (count == 1 ? " new report" : " new reports");
}

}  // namespace

HeaderRow::HeaderRow(QString label)
    : TableRow({.height = kHeaderHeight, .rowColor = kBandColor, .isCategory = true}), label_(std::move(label)) {}

void HeaderRow::render(RowView& view) {
    // A view other than the row's own is the copy that sticks to the top. The usual band color is
    // translucent and would let the entries show through, so the copy gets a solid one.
    if (&view != this->view()) view.background().setFill(kStuckHeader);
    view.add<Text>(At::centerLeft(kMargin, kHeaderHeight / 2), label_, Font::bold(14));
}

EntryRow::EntryRow(QString label, File icon, bool isCurrent)
    : TableRow({.height = kEntryHeight, .rowColor = kTransparent}),
      label_(std::move(label)),
      icon_(std::move(icon)),
      isCurrent_(isCurrent) {}

void EntryRow::render(RowView& view) {
    // The current entry has a highlight that stays; the second one, above it, comes and goes with
    // the touch. Both are added first so that they lie behind icon and caption.
    if (isCurrent_) addHighlight(view);
    touchHighlight_ = addHighlight(view);
    setLit(false);

    const Font font = Font::light(15);
    view.add<DownloadedIcon>(At::centerLeft(kMargin, kEntryHeight / 2), icon_, kIconSize);
    caption_ = view.add<Text>(At::centerLeft(kCaptionLeft, kEntryHeight / 2),
                              elideText(label_, font, menuWidth() - kCaptionLeft - kMargin), font);
}

void EntryRow::onEvent(RowEvent event) {
    // The row stays lit after a selection, while the menu slides shut; other events put it out.
    setLit(event == RowEvent::Press || isSelection(event));
    // Takes back the gray that `OutsideAppRow::choose` leaves behind.
    caption_->setColor(kWhite);
    if (isSelection(event)) choose();
}

PlaceRow::PlaceRow(const Place& place, const QString& category, Leave leave)
    : EntryRow(place.label, place.icon, place.label == category),
      destination_(place.destination),
      leave_(std::move(leave)) {}

void ReportsRow::render(RowView& view) {
    PlaceRow::render(view);
    // A row drawn again after the answer uses the stored count and sends no second request.
    if (isAnswered_) return drawCount();

    note_ = creator::makeSprite(view, caption().right() + 14, kEntryHeight / 2, {.scale = 0.5});
    api::getReportsCount(*this, [this](std::optional<qint64> count) {
        isAnswered_ = true;
        count_ = count;
        drawCount();
    });
}

void ReportsRow::drawCount() {
    dispose(note_);
    // The answer can come while the row isn't drawn; the count is then kept for the next `render`.
    // Without a number the spinner just goes away.
    if (!view() || !count_) return;
    note_ = view()->add<Text>(At::centerLeft(caption().right() + 8, kEntryHeight / 2 + 1), newReportsText(*count_),
                              Font::light(12), white(200));
}

void OutsideAppRow::choose() {
    // The menu stays open behind the other app, so the highlight that `onEvent` has just lit is
    // put out here.
    setLit(false);
    caption().setColor(gray(220));
    if (!openCompanionApp(app_.scheme)) openAddress(app_.link);
}

}  // namespace tollundra::menu
