/*
 * Puts a message card over a dark veil and hands its caller one text, whether the moderator sends
 * or closes. Both ways end in `finish`: the close button passes "", while `send` passes only a
 * text that is neither empty nor too long.
 */
#include "uploadpage/reports/answer_panel.h"

#include "core/alerts/alerts.h"
#include "core/globals.h"
#include "protocol/reports.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kSendY = 325;

}  // namespace

AnswerPanel::AnswerPanel(const QString& reporter, Callback<void(const QString&)> onDone)
    : onDone_(std::move(onDone)),
      card_(add<MessageCard>(MessageCardOptions{.title = "Send a message to " + reporter,
                                                .placeholder = "Please fill in the message to submit",
                                                .mostBytes = kReportAnswerBytes,
                                                .boxHeight = 100,
                                                .onClose = {*this, [this] { finish(""); }}})) {
    Rect& veil = creator::newImage(*this, black(150));
    veil.swallowTouches();
    // The card was added in the initialiser list, so the later veil has to be moved behind it.
    veil.toBack();
    card_.add<Text>(At::centerLeft(MessageCard::kLeft, kSendY), "From " + globals().nickname, Font::regular(12),
                    MessageCard::kInk);
    card_.add<Button>(At::centerRight(MessageCard::contentRight(), kSendY), "report-send", 47, 19, *this,
                      [this] { send(); });
}

void AnswerPanel::send() {
    if (card_.message().isEmpty()) {
        // `checkLength` raises its own alert, so the branch for a message that is too long needs
        // none here.
        creator::showAlert("Missing message", "Please fill in the message to send to the reporter.");
    } else if (card_.checkLength()) {
        finish(card_.message());
    }
}

void AnswerPanel::finish(const QString& message) {
    // `message` may refer to the text held by the card's box, and the callback is a member too, so
    // the panel goes only after the call.
    onDone_(message);
    remove();
}

}  // namespace tollundra::uploadpage
