/*
 * Builds the message box at the foot of the screen, with a byte counter and a send button. Typing
 * updates the counter, the start and end of an edit are passed on to onEditing, and a suspension
 * of the conversation locks the box. send checks the text and gives it to the conversation, which
 * the bar holds by reference and which must therefore outlive it.
 */
#include "messages/conversation/chat_bar.h"

#include "core/alerts/alerts.h"
#include "core/text/cuts.h"
#include "framework/widgets/button.h"
#include "platform/display/image.h"
#include "protocol/conversations.h"

namespace tollundra::messages {

ChatBar::ChatBar(Conversation& conversation, const Callback<void(bool)>& onEditing) : conversation_(conversation) {
    const double width = screenWidth();
    const double foot = screenHeight();
    // Behind the bar, so that sending does not end the edit.
    auto& outside = add<Group>();
    add<Image>(At::bottomLeft(0, foot), "chattab.png", width, kHeight).swallowTouches();

    box_ = add<TextField>(
        At::bottomLeft(11, foot - 17),
        TextFieldOptions{.id = "pmMessagesChatField",
                         .background = SliceSheet{"textfield_chattab-slice", 9, 11, 11},
                         .boxType = BoxType::TextBox,
                         .width = width - 79,
                         .height = 123,
                         .insets = {.topPadding = 6,
                                    .leftPadding = 6,
                                    .textAdditionalWidth = -3,
                                    .textfieldAdditionalWidth = 1,
                                    .textfieldAdditionalHeight = -4,
                                    .fakeLabelTopPadding = 2.5},
                         .font = Font::light(15),
                         .defaultColor = gray(67),
                         .updateFakeLabelOnEdit = true,
                         .passTouchOnCancel = true,
                         .insertCancelRectIntoGroup = outside,
                         .onInitiated = {*this, [onEditing](const TextFieldEvent&) { onEditing(true); }},
                         .onEdited = {*this, [this](const TextFieldEvent& event) { counter_->count(event.text); }},
                         .onFinished = {*this, [onEditing](const TextFieldEvent&) { onEditing(false); }}});
    // Placed by the box's right edge, so the box has to exist first. The box's edit callback reads
    // counter_ only when it runs, by which time it is set.
    counter_ = add<ByteCounter>(At::topRight(std::floor(box_->right()), foot - 16), kMostMessageBytes, Font::light(12),
                                gray(80));
    add<Button>(At::topLeft(width - 67, foot - 53), "sendComment", 67, 38, *this, [this] { send(); });

    conversation.onSuspension.add(*this, [this](bool suspended) {
        // Locked before the edit is ended, so that it cannot be started again in between. When the
        // suspension is over, the box is unlocked but no edit is resumed.
        box_->setEditable(!suspended);
        if (suspended) box_->finishEditing();
    });
}

void ChatBar::send() {
    const QString text = box_->value();
    // Neither alert clears the box, so the user can wait or shorten the text and send it again.
    if (!conversation_.isLoaded()) {
        creator::showAlert("Fetching session", "Please wait while fetching the PM session.");
    } else if (byteCount(text) > kMostMessageBytes) {
        showNativeAlert({"", "Message too long", {"Ok"}});
    } else if (!text.isEmpty()) {
        conversation_.send(text);
        box_->clear();
        // The counter otherwise follows the edit events, so it is set back explicitly along with
        // the box.
        counter_->count({});
    }
}

}  // namespace tollundra::messages
