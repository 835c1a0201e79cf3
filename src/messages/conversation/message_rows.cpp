/*
 * Draws the rows of a conversation. A MessageRow works out its height from its text before it is
 * ever drawn, and render() then picks the event or the message layout to fit that height. A
 * DateRow keeps a moment instead of an age, so that refresh() can bring its label up to date at
 * any time.
 */
#include "messages/conversation/message_rows.h"

#include "core/globals.h"
#include "core/text/age.h"
#include "framework/avatars/avatar.h"
#include "platform/time/timers.h"

namespace tollundra::messages {
namespace {

constexpr Font kMessageFont = Font::light(13);
constexpr Font kNameFont = Font::bold(13);
constexpr double kTextMargin = 38;
constexpr double kAvatarMargin = 6;
constexpr double kHeaderHeight = 14;
constexpr double kEventHeight = 16;

// Used for measuring as well as drawing, so that both wrap at the same width. On a screen of 320
// the text gets 274, which after the margin of 38 leaves 8 free on the far side.
TextBox textBox(Align align) { return {.width = screenWidth() - 46, .align = align}; }

RowOptions rowOfHeight(double height) {
    return {.height = height, .rowColor = kTransparent, .dontRenderOnTouch = true};
}

double heightOf(const PmMessage& entry, MessageLook look) {
    if (entry.isEvent()) return kEventHeight;
    // Rounded up so that the last line is not cut: a text of 31.2 takes 32, or 46 with a header.
    const double text = std::ceil(measureText(entry.message, kMessageFont, textBox(Align::Left)).height());
    return look.hasHeader ? text + kHeaderHeight : text;
}

}  // namespace

// The base is initialised first, so heightOf() reads `entry` before it is moved into entry_.
MessageRow::MessageRow(PmMessage entry, MessageLook look, Callback<void(Text&)> onTextDrawn)
    : TableRow(rowOfHeight(heightOf(entry, look))),
      entry_(std::move(entry)),
      look_(look),
      onTextDrawn_(std::move(onTextDrawn)) {}

void MessageRow::render(RowView& view) {
    Text& text = entry_.isEvent() ? drawEvent(view) : drawMessage(view);
    // Clears the flag as it reads it, so the fade plays on the first drawing and not when the row
    // is drawn again.
    if (std::exchange(look_.fadesIn, false)) tweenFrom(text, {.time = 200ms, .ease = Ease::InOutQuad, .alpha = 0});
}

Text& MessageRow::drawEvent(RowView& view) const {
    return view.add<Text>(At::center(width() / 2, height() / 2 + 4), entry_.message, kNameFont, kWhite,
                          textBox(Align::Center));
}

Text& MessageRow::drawMessage(RowView& view) const {
    const bool isOwn = entry_.author.udid == globals().udid;
    // Mirrors the layout: the same margin counts from the right edge for the user's own messages
    // and from the left for others.
    const auto fromSide = [&](double margin, double top) {
        return isOwn ? At::topRight(width() - margin, top) : At::topLeft(margin, top);
    };
    if (look_.hasHeader) {
        view.add<Text>(fromSide(kTextMargin, 0), entry_.author.nickname, kNameFont);
        view.add<RoundAvatar>(fromSide(kAvatarMargin, 3), isOwn ? globals().avatar_code : entry_.author.avatar, 3);
    }
    auto& text = view.add<Text>(fromSide(kTextMargin, look_.hasHeader ? kHeaderHeight + 1 : 0), entry_.message,
                                kMessageFont, kWhite, textBox(isOwn ? Align::Right : Align::Left));
    onTextDrawn_(text);
    return text;
}

DateRow::DateRow(qint64 age) : TableRow(rowOfHeight(20)), since_(unixTime() - age) {}

void DateRow::render(RowView& view) {
    label_ = view.add<Text>(At::center(width() / 2, height() / 2), QString(), Font::light(11), white(180));
    refresh();
}

void DateRow::refresh() {
    // There is no label before the first render(), which calls this itself. A row made with an age
    // of 90 seconds shows 120 when refreshed half a minute later.
    if (label_) label_->setText(ageLabel(unixTime() - since_));
}

}  // namespace tollundra::messages
