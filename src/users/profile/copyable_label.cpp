/*
 * Tells a short tap from a long press by one timer, started when the touch begins. While it is
 * active the press is still undecided; once it has fired, the copy alert opens and lifting the
 * finger does nothing more.
 */
#include "users/profile/copyable_label.h"

#include "core/alerts/alerts.h"
#include "platform/display/shapes.h"
#include "platform/time/timers.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {
namespace {

constexpr Millis kLongPress = 200ms;
constexpr QColor kHighlight(73, 129, 255);

}  // namespace

CopyableLabel::CopyableLabel(const QString& text, Font font, QColor color, CopyOffer offer)
    : offer_(std::move(offer)), text_(add<Text>(At::topLeft(0, 0), text, font, color)) {
    onTouch(*this, [this](const Touch& touch) {
        handleTouch(touch);
        return true;
    });
}

void CopyableLabel::handleTouch(const Touch& touch) {
    if (touch.began()) {
        takeTouchFocus();
        press_.cancel();
        press_ = after(*this, kLongPress, [this] { offerCopy(); });
    } else if (press_.isActive() && (touch.isOver() || handToList(*this, touch, kInProfile))) {
        // Reached when the finger is lifted early or the list takes the touch over. Only the first
        // counts as a tap.
        press_.cancel();
        if (touch.isOver()) offer_.onShortTap();
    }
}

void CopyableLabel::offerCopy() {
    // Reaches 3 beyond the text on either side: a text 50 wide is marked from -3 to 53.
    auto& highlight = add<Rect>(text_.bounds().adjusted(-3, 0, 3, 0), kHighlight);
    highlight.toBack();
    const auto answered = [this, &highlight](AlertEvent event) {
        highlight.remove();
        offer_.onAnswer(event);
    };
    creator::showAlert(offer_.alert.title, offer_.alert.message, offer_.alert.buttons, {highlight, answered});
}

}  // namespace tollundra::users
