/*
 * Draws the card and ties its text box to the byte counter and to its own position. Beginning to
 * type raises the card, each edit updates the counter, and finishing lowers the card again. Title,
 * labels and box go into `content_`, while the background and the close button belong to the card
 * itself. The length is not enforced during typing: callers have to ask `checkLength` before they
 * use the message.
 */
#include "uploadpage/reports/message_card.h"

#include "core/alerts/alerts.h"
#include "core/text/cuts.h"
#include "core/transitions.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kMargin = 20;
// From `kTop` at 150 the card reaches down to 350; controls that callers add below the box have to
// fit above that.
constexpr double kHeight = 200;
constexpr double kBoxTop = MessageCard::kTop + 50;
constexpr double kRise = 100;

}  // namespace

MessageCard::MessageCard(const MessageCardOptions& options)
    : mostBytes_(options.mostBytes),
      content_(add<Group>()),
      closeButton_(add<Button>(
          At::center(screenWidth() - kMargin, kTop),
          ButtonOptions{.images = "report-closeBtn", .width = 26, .height = 26, .onRelease = options.onClose})) {
    // The content and the close button already exist by now, so the background must be sent behind
    // them.
    add<SlicedImage>(At::topLeft(kMargin, kTop), SliceSheet{"report-bg-slice", 9, 3, 3}, screenWidth() - 2 * kMargin,
                     kHeight)
        .toBack();
    // On a screen 320 wide the title gets 290 - 30 - 6 = 254 before it shrinks.
    content_.add<Text>(At::centerLeft(kLeft, kTop + 17), options.title, Font::bold(13), kInk)
        .shrinkToFit(contentRight() - kLeft - 6);
    content_.add<Text>(At::bottomLeft(kLeft, kBoxTop - 3), "Message:", Font::bold(13), kInk);
    counter_ =
        content_.add<ByteCounter>(At::bottomRight(contentRight(), kBoxTop - 4), mostBytes_, Font::regular(10), kInk);
    // The box comes after the counter, which its edit callback dereferences.
    addBox(options);
}

void MessageCard::addBox(const MessageCardOptions& options) {
    box_ = content_.add<TextField>(
        At::topLeft(kLeft, kBoxTop),
        TextFieldOptions{.id = "reportMessageTextfield",
                         .background = SliceSheet{"textfield_reportmessage-slice", 9, 3, 3},
                         .boxType = BoxType::TextBox,
                         .width = contentRight() - kLeft,
                         .height = options.boxHeight,
                         .insets = {.topPadding = 2, .textAdditionalWidth = -4, .textAdditionalHeight = -2},
                         .font = Font::regular(11),
                         .initialLabel = options.placeholder,
                         .initialColor = gray(115),
                         .onInitiated = {*this, [this](const TextFieldEvent&) { setRaised(true); }},
                         .onEdited = {*this, [this](const TextFieldEvent& edit) { counter_->count(edit.text); }},
                         .onFinished = {*this, [this](const TextFieldEvent&) { setRaised(false); }}});
}

bool MessageCard::checkLength() const {
    // The limit counts bytes, as the counter does, and a message of exactly `mostBytes_` passes.
    if (byteCount(message()) <= mostBytes_) return true;
    creator::showAlert("Description too long",
                       QString("The description can't be longer than %1 characters.").arg(mostBytes_));
    return false;
}

void MessageCard::setRaised(bool raised) {
    // The target is a fixed position, -100 or 0, and not a step, so raising a raised card twice
    // does not move it further.
    transitions::to(*this, {.time = 200ms, .ease = Ease::InOutQuad, .y = raised ? -kRise : 0}, BlockTouch::Yes);
}

}  // namespace tollundra::uploadpage
