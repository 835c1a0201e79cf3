/*
 * Draws the rows for picking a category or channels and turns taps into changes of the shared
 * `ChannelChoice`. The rows keep no chosen state of their own: `isChosen` reads the choice or the
 * channel, and `restyle` turns the answer into face and color. A change made through one row
 * therefore shows on the others only after `restyleAll`. The rows refer to the choice and the
 * channels instead of copying them, so both must outlive the rows and the channels must stay where
 * they are in memory.
 */
#include "framework/menu/channel_rows.h"

#include "framework/menu/sliding_group.h"
#include "framework/pictures/remote_picture.h"
#include "framework/widgets/table_view.h"
#include "framework/widgets/tappable.h"
#include "platform/time/timers.h"

namespace tollundra::menu {
namespace {

constexpr double kHeaderHeight = 20;
constexpr double kRowHeight = 34;
constexpr double kMargin = 10;
constexpr double kPictureSize = 24;

constexpr QColor kHeaderColor = gray(66, 245);
constexpr QColor kRowColor = black(40);
constexpr QColor kUnchosen = gray(200, 160);
constexpr QColor kCategoryFlash = gray(240, 170);
constexpr QColor kChannelFlash{20, 110, 200};
constexpr QColor kPressedLink{255, 150, 0};

}  // namespace

ChannelHeaderRow::ChannelHeaderRow(QString label, ChannelChoice& choice, std::span<VideoChannel> channels)
    : TableRow({.height = kHeaderHeight, .rowColor = kHeaderColor, .lineColor = kTransparent, .isCategory = true}),
      label_(std::move(label)),
      choice_(choice),
      channels_(channels) {}

void ChannelHeaderRow::render(RowView& view) {
    view.add<Text>(At::centerRight(width() - kMargin, kHeaderHeight / 2), label_, Font::light(12));
    if (channels_.empty()) return;
    const Text& deselect = addLink(view, "Deselect all", width() - 84, false);
    // Two margins between the words let the touch areas, which reach one margin past each word,
    // meet without overlapping.
    addLink(view, "Select all", deselect.left() - 2 * kMargin, true);
}

Text& ChannelHeaderRow::addLink(RowView& view, const QString& label, double right, bool checks) {
    auto& link = view.add<Text>(At::centerRight(right, kHeaderHeight / 2), label, Font::light(9));
    // Looks for a channel that the link would still change. If both of two channels are checked,
    // "Select all" finds none, so it is dimmed and gets no touch area, while "Deselect all" stays
    // live.
    if (std::ranges::find(channels_, !checks, &VideoChannel::checked) == channels_.end()) {
        link.setAlpha(0.5);
        return link;
    }
    const auto checkAll = [this, checks] {
        choice_.checkAll(channels_, checks);
        // This header is no `ChoiceRow`, so `restyleAll` passes it by; `redraw` is needed to judge
        // its two links again.
        ChoiceRow::restyleAll(table());
        redraw();
    };
    auto& area = view.add<Rect>(link.left() - kMargin, 0, link.width() + 2 * kMargin, kHeaderHeight, kTransparent);
    makeTappable(area, {.handOver = HandOver::vertical(0.2),
                        .onHighlight = {link, [&link](bool down) { link.setColor(down ? kPressedLink : kWhite); }},
                        .onRelease = {*this, checkAll}});
    return link;
}

ChoiceRow::ChoiceRow(ChannelChoice& choice, QColor flash)
    : TableRow({.height = kRowHeight, .rowColor = kRowColor, .lineColor = white(20)}), choice_(choice), flash_(flash) {}

void ChoiceRow::restyleAll(const TableView& table) {
    for (const ChoiceRow* row : table.rowsOf<ChoiceRow>()) row->restyle();
}

void ChoiceRow::addText(RowView& view, const QString& text, double size, At at) {
    // A row can be rendered more than once; references to texts that have gone are dropped so that
    // they don't pile up.
    std::erase_if(texts_, std::logical_not());
    const Font font = Font::bold(size);
    // `at.x` is the right end of the text, so the room runs from there to the edge of the open
    // screen, less a margin. It is measured in bold, the face the text takes when chosen.
    texts_.emplace_back(view.add<Text>(at, elideText(text, font, at.x - kOpenScreenEdge - kMargin), font));
    restyle();
}

void ChoiceRow::restyle() const {
    for (const auto& text : texts_) {
        if (!text) continue;
        text->setFont({isChosen() ? Font::Face::Bold : Font::Face::Regular, text->font().size});
        text->setColor(isChosen() ? kWhite : kUnchosen);
    }
}

void ChoiceRow::onEvent(RowEvent event) {
    Rect& background = view()->background();
    background.setFill(flash_);
    if (event == RowEvent::Press) {
        for (const auto& text : texts_) text->setColor(kWhite);
        return;
    }
    // Also reached by events that select nothing: the flash still fades after 100 ms, and the
    // restyling takes back the white that the press gave the text.
    after(background, 100ms, [&background] { background.setFill(kRowColor); });
    // The choice must change before the restyling reads it. All rows are restyled because choosing
    // one category ends the choice of another.
    if (isSelection(event)) choose();
    restyleAll(table());
}

CategoryRow::CategoryRow(ChannelChoice& choice, VideoCategory category, Callback<void()> closeMenu)
    : ChoiceRow(choice, kCategoryFlash), category_(std::move(category)), closeMenu_(std::move(closeMenu)) {}

void CategoryRow::render(RowView& view) {
    const bool hasAuthor = !category_.by.isEmpty();
    // Alone, the label sits in the middle of the row, at 17 of 34. With an author it moves up to
    // 12 to leave room for the second line at 26.
    addText(view, category_.label, 14, At::centerRight(width() - kMargin, hasAuthor ? 12 : kRowHeight / 2));
    if (hasAuthor) addText(view, "By: " + category_.by, 9, At::centerRight(width() - kMargin, 26));
}

void CategoryRow::choose() {
    choice().chooseSection(category_.section);
    closeMenu_();
}

ChannelRow::ChannelRow(ChannelChoice& choice, VideoChannel& channel)
    : ChoiceRow(choice, kChannelFlash),
      channel_(channel),
      picture_(File::temporary("youtubeavatar-" + channel.name + ".jpg"), {channel.thumbnailurl}) {}

void ChannelRow::render(RowView& view) {
    // The name ends 44 from the right edge: the picture's 24 and a margin on either side of it.
    addText(view, channel_.name, 14, At::centerRight(width() - kPictureSize - 2 * kMargin, kRowHeight / 2));
    view.add<RemotePicture>(At::centerRight(width() - kMargin, kRowHeight / 2), picture_, kPictureSize, kPictureSize,
                            RemotePictureOptions{.missing = "missing-ytavatar.png", .spinnerScale = 0.9});
}

}  // namespace tollundra::menu
