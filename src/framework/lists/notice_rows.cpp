/*
 * Builds the loading row and the empty row, whose heights are settled in their constructors and
 * whose contents are added in render.
 */
#include "framework/lists/notice_rows.h"

#include "core/display/spinner.h"
#include "platform/display/text.h"

namespace tollundra {
namespace {

constexpr double kLoadingHeight = 35;
constexpr double kEndHeight = 40;
constexpr double kSpinnerGap = 7;
constexpr double kTextMargin = 10;

TextBox emptyTextBox() { return {.width = screenWidth() - 2 * kTextMargin, .align = Align::Center}; }

double emptyRowHeight(const Notice& notice) {
    // A given height is a minimum: 60 with a text that measures 90 makes a row of 90. The text is
    // measured in the box that render draws it with, so the lines break alike.
    return std::max(notice.height.value_or(kEndHeight), measureText(notice.text, notice.font, emptyTextBox()).height());
}

}  // namespace

Group& addLoadingNotice(Group& parent, QPointF center, const Notice& notice) {
    auto& pair = parent.add<Group>();
    const auto& spinner = creator::makeSprite(pair, 0, 0, {.dark = notice.color.lightness() < 128});
    if (!notice.text.isEmpty()) {
        pair.add<Text>(At::centerLeft(spinner.right() + kSpinnerGap, 0), notice.text, notice.font, notice.color);
    }
    // Placed after its parts are in, so that the pair is centred at its full width.
    pair.place(At::center(center.x(), center.y()));
    return pair;
}

// The base class is built first, so it reads the notice before that is moved into notice_.
LoadingRow::LoadingRow(Notice notice)
    : TableRow(clearRow(notice.height.value_or(notice.text.isEmpty() ? kEndHeight : kLoadingHeight))),
      notice_(std::move(notice)) {}

void LoadingRow::render(RowView& view) { addLoadingNotice(view, {width() / 2, height() / 2}, notice_); }

EmptyRow::EmptyRow(Notice notice) : TableRow(clearRow(emptyRowHeight(notice))), notice_(std::move(notice)) {}

void EmptyRow::render(RowView& view) {
    view.add<Text>(At::center(width() / 2, height() / 2), notice_.text, notice_.font, notice_.color, emptyTextBox());
}

}  // namespace tollundra
