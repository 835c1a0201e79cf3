// The plate under the pictures, with the running streak and the best one.
#pragma once

#include "platform/display/group.h"
#include "platform/display/text.h"

namespace tollundra::media {

class StreakPlate : public Group {
public:
    static constexpr double kHeight = 44;

    explicit StreakPlate(double width);

    // The number springs into place.
    void showStreak(int streak);
    void showHighscore(int highscore);

private:
    Ref<Text> streak_;
    Ref<Text> highscore_;
};

}  // namespace tollundra::media
