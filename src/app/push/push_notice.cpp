/*
 * Draws a notice upwards from its origin, so that moving the group's y alone serves to drop it,
 * drag it and take it away. Touches go through handleTouch() to release(), which either follows
 * the notice, lets it settle again or raises kRemoveNotificationPopup. The notice listens for that
 * same event, so a drag and an outside request both end in leave(). All movement by tween shares
 * slide_.
 */
#include "app/push/push_notice.h"

#include "core/app_events.h"
#include "core/globals.h"
#include "messages/go_to_notification.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace tollundra {
namespace {

constexpr QColor kGround{39, 40, 42};
constexpr QColor kWarningGround{66, 50, 50};
constexpr double kAboveScreen = 30;  // So much of the ground stays out of sight, for a drag downwards to reveal.
// The origin is the bottom edge, so a y of -10 puts the whole strip above the screen.
constexpr double kHiddenY = -10;
// A touch that ends within 3 of its starting height, up or down, still counts as a tap.
constexpr double kTapSlop = 3;
// Pulling down meets resistance: a drag of 100 moves the strip by 1.5.
constexpr double kDownwardGive = 0.015;
constexpr double kArrowRoom = 12 + 5 + 30 + 6;  // The message's margin, the arrow's margin, the arrow and a gap.

// Kinds without a case of their own, Other among them, are labelled as uploads.
QString labelOf(NotificationKind kind) {
    switch (kind) {
        case NotificationKind::Snapshot: return "Snapshots";
        case NotificationKind::News: return "News";
        case NotificationKind::Ad: return "Announcement";
        case NotificationKind::Pm: return "PM";
        case NotificationKind::Warning: return "Warning";
        case NotificationKind::User: return "Users";
        default: return "Uploads";
    }
}

}  // namespace

// While the app is starting there is no navigation state to build on, so a tap does nothing.
void followNotice(const std::optional<NotificationCustom>& custom) {
    if (custom && custom->t && !globals().firstLaunch) messages::goTo(*custom->t, *custom);
}

PushNotice::PushNotice(const QString& text, std::optional<NotificationCustom> custom) : custom_(std::move(custom)) {
    draw(text);
    // Once it is leaving, touches must not reach handleTouch(): a drag would cancel the slide that
    // ends in remove().
    onTouch(*this, [this](const Touch& touch) {
        if (!isLeaving_) handleTouch(touch);
        return true;
    });
    onTap(*this, [](const Touch&) { return true; });
    creator::listenOnce(*this, kRemoveNotificationPopup, [this](PopupRemoval) { leave(); });
    slide({.time = 320ms, .ease = Ease::InOutQuad, .y = restingY()});
}

void PushNotice::draw(const QString& text) {
    const NotificationKind kind = custom_ && custom_->t ? *custom_->t : NotificationKind::Other;
    const bool isWarning = kind == NotificationKind::Warning;
    const bool hasArrow = custom_ && !isWarning;
    // The message wraps short of the arrow, which would cover the end of a long line.
    const TextBox box{.width = screenWidth() - (hasArrow ? kArrowRoom : 40)};
    const double textHeight = measureText(text, Font::bold(13), box).height();
    // A text 16 high gives 16 - 10 + 109 = 115, one 32 high gives 141. With 115 the strip rests at
    // y = 85, leaving 30 above the screen.
    const double height = (textHeight < 25 ? textHeight - 10 : textHeight) + 109;

    add<Rect>(0, -height, screenWidth(), height, isWarning ? kWarningGround : kGround);
    add<Image>(At::bottomCenter(screenWidth() / 2, -4), "notificationstripes.png", 27, 4);
    // Offsets count from the strip's top, of which 30 stay hidden: 62 here is 32 below the
    // screen's edge at rest.
    add<Text>(At::topLeft(12, 62 - height), labelOf(kind), Font::bold(13));
    add<Text>(At::topLeft(12, 78 - height), text, Font::light(13), kWhite, box);
    if (hasArrow) add<Image>(At::centerRight(screenWidth() - 5, 25 - height / 2), "notificationgo.png", 30, 30);
}

double PushNotice::restingY() const { return height() - kAboveScreen; }

void PushNotice::handleTouch(const Touch& touch) {
    if (touch.began()) {
        isDragged_ = false;
        takeTouchFocus();
    }
    if (!hasTouchFocus()) return;

    // Positive when the finger has moved up, since y grows downwards.
    const double raised = touch.yStart - touch.y;
    if (touch.isOver()) {
        release(raised);
    } else if (isDragged_ || std::abs(raised) > std::max(std::abs(touch.xStart - touch.x), 1.0)) {
        // A drag starts only when the movement is more vertical than horizontal and exceeds 1;
        // after that the strip follows whatever the direction. The drop may still be running, and
        // its tween would pull against the finger.
        isDragged_ = true;
        slide_.cancel();
        setY(restingY() - (raised > 0 ? raised : raised * kDownwardGive));
    }
}

void PushNotice::release(double raised) {
    releaseTouchFocus();
    // With a slop of 3, a raise of 10 dismisses, a raise of 2 settles and follows, and a pull of
    // 10 downwards only settles.
    if (raised > kTapSlop) {
        creator::dispatchEvent(kRemoveNotificationPopup, {.animate = true});
        return;
    }
    slide({.time = 200ms, .ease = Ease::InOutQuad, .y = restingY()});
    if (raised >= -kTapSlop) followNotice(custom_);
}

void PushNotice::slide(const Tween& tween, Callback<void()> onComplete) {
    // The earlier tween has to stop first, or two would set y at once.
    slide_.cancel();
    slide_ = tweenTo(*this, tween, std::move(onComplete));
}

void PushNotice::leave() {
    isLeaving_ = true;
    releaseTouchFocus();
    slide({.time = 200ms, .ease = Ease::OutExpo, .y = kHiddenY}, {*this, [this] { remove(); }});
}

}  // namespace tollundra
