// How many uploads this device may send within a while, and the strip that counts down to the next.
#pragma once

#include <chrono>

#include "platform/display/group.h"

namespace tollundra {
class Text;
}

namespace tollundra::uploads {

void noteCompletedUpload();

// Forgets the uploads that no longer count.
bool checkRateLimit();

// "13 minutes", "60 seconds", "1 second".
QString waitingText(std::chrono::seconds remaining);

// Lies across the foot of `frame`, and removes itself when the wait is over.
class CountdownStrip : public Group {
public:
    explicit CountdownStrip(const QRectF& frame);

private:
    void showRemaining();

    Ref<Text> text_;
};

}  // namespace tollundra::uploads
