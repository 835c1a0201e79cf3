// The strip that drops from the top of the screen with a notification. A tap follows it; a drag upwards dismisses it.
#pragma once

#include "core/records/notification_custom.h"
#include "platform/display/group.h"
#include "platform/time/tween.h"

namespace tollundra {

// What a tap on the notice of a notification with these custom fields opens, if anything.
void followNotice(const std::optional<NotificationCustom>& custom);

// Its origin is its bottom-left corner. It leaves on kRemoveNotificationPopup, or with its screen.
class PushNotice : public Group {
public:
    PushNotice(const QString& text, std::optional<NotificationCustom> custom);

private:
    void draw(const QString& text);
    void handleTouch(const Touch& touch);
    void release(double raised);
    void slide(const Tween& tween, Callback<void()> onComplete = {});
    void leave();
    double restingY() const;

    std::optional<NotificationCustom> custom_;
    Handle slide_;
    bool isDragged_ = false;
    bool isLeaving_ = false;
};

}  // namespace tollundra
