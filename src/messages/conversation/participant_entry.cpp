/*
 * Shows one participant as a picture with a name, and tells a tap, a sideways scroll and a drag
 * apart. A touch takes the focus when it begins; follow() then either hands it to the list or
 * moves the entry, and the release ends in a tap or in letGo(). spring_ holds the movement that
 * follows a drag, and has to be cancelled before y is set by hand.
 */
#include "messages/conversation/participant_entry.h"

#include "core/alerts/alerts.h"
#include "core/globals.h"
#include "core/text/cuts.h"
#include "core/transitions.h"
#include "framework/avatars/avatar.h"
#include "framework/widgets/hand_over.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace tollundra::messages {
namespace {

constexpr double kTouchSide = 44;
constexpr double kSlack = 0.5;
constexpr double kDownwardResistance = 0.15;
constexpr double kKickY = -40;
constexpr double kRaisedY = -50;

Tween springTo(double y) { return {.time = 100ms, .ease = Ease::OutExpo, .y = y}; }

}  // namespace

ParticipantEntry::ParticipantEntry(UserSummary user, Options options)
    : user_(std::move(user)),
      options_(std::move(options)),
      avatar_(add<Avatar>(At::center(0, kPictureY), user_.avatar, 3)) {
    add<Text>(At::topCenter(0, kLabelY), cutToCharacters(user_.nickname, 10, "..."), Font::light(7))
        .shrinkToFit(kTouchSide);
    // Invisible, but it widens the touch area to a square of 44 around the picture and name.
    add<Rect>(-kTouchSide / 2, -2, kTouchSide, kTouchSide, kTransparent);
    onTouch(*this, [this](const Touch& touch) {
        handleTouch(touch);
        return true;
    });
}

void ParticipantEntry::goHome() {
    spring_.cancel();
    setY(0);
}

void ParticipantEntry::dropIn() {
    transitions::from(*this, {.time = 200ms, .ease = Ease::InOutQuad, .y = kRaisedY}, BlockTouch::Yes);
}

void ParticipantEntry::handleTouch(const Touch& touch) {
    if (touch.began()) return takeTouchFocus();
    if (!hasTouchFocus()) return;
    if (touch.moved()) return follow(touch);
    releaseTouchFocus();
    // Resets the flag for the next touch. A press that never became a drag counts as a tap, even
    // if it moved a little.
    if (std::exchange(isDragged_, false)) return letGo();
    options_.onTap(user_);
}

void ParticipantEntry::follow(const Touch& touch) {
    // Asked only before a drag has begun; after that, sideways movement no longer gives the touch
    // to the list.
    if (!isDragged_ && handToList(*this, touch, HandOver::horizontal(kSlack))) return;
    if (!options_.isDraggable || !(isDragged_ || HandOver::vertical(kSlack).isDue(touch))) return;
    isDragged_ = true;
    spring_.cancel();
    const double offset = touch.y - touch.yStart - kSlack;
    // Upward the entry keeps pace with the finger, downward it resists: 20.5 points down, less the
    // slack, move it by 3.
    setY(offset > 0 ? offset * kDownwardResistance : offset);
}

// Only the admin drags, so the user's own entry is the admin's.
void ParticipantEntry::letGo() {
    const bool isOwn = user_.udid == globals().udid;
    if (y() < kKickY && !isOwn) {
        // Past -40 the entry flies on to -50 before onThrownOut hears of it; at exactly -40 it
        // still springs home.
        spring_ = tweenTo(*this, springTo(kRaisedY), {*this, [this] { options_.onThrownOut(*this); }});
        return;
    }
    if (isOwn) {
        creator::showAlert("Can not kick yourself",
                           "You can not kick yourself from the PM session. To leave the PM session, swipe the session "
                           "left in your list of PMs and tap 'Delete'.");
    }
    spring_ = tweenTo(*this, springTo(0));
}

}  // namespace tollundra::messages
