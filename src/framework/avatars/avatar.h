// A user's face of 8 x 8 pixels, drawn from its code.
#pragma once

#include "platform/display/group.h"

namespace tollundra {

// A square of 8 cells a side, with its origin at the centre. Any text is a code: see avatar::pixelsOf.
class Avatar : public Group {
public:
    explicit Avatar(const QString& code = {}, double cell = 10);

    // Whether it is a built-in avatar, shown from its shipped picture.
    bool isFromImage() const { return isFromImage_; }

private:
    bool isFromImage_ = false;
};

// The same, cut to a circle.
class RoundAvatar : public Avatar {
public:
    RoundAvatar(const QString& code, double cell);
};

}  // namespace tollundra
