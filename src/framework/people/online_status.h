// Whether a user is online, and the dot that says so.
#pragma once

#include "platform/display/image.h"

namespace tollundra {

// `status` is the time in seconds since the user's last activity. The viewer's own dot follows their setting instead.
bool isOnline(const QString& udid, std::optional<double> status);

class OnlineDot : public Image {
public:
    explicit OnlineDot(bool online) : Image(online ? "online-indicator.png" : "offline-indicator.png", 9, 9) {}
};

// Fades the object a little and back, at an uneven pace, for as long as it lives.
void pulse(DisplayObject& object);

}  // namespace tollundra
