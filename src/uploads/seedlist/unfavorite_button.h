// The red button beyond the right edge of a favourite's row. Its heart breaks when it is armed.
#pragma once

#include "framework/widgets/button.h"

namespace tollundra::uploads {

// Its origin is its top-left corner.
class UnfavoriteButton : public Group {
public:
    static constexpr double kWidth = 40;

    UnfavoriteButton(double height, Callback<void()> onRelease);

    void breakHeart(bool animated);
    void showWaiting();

private:
    Button& button_;
    SlicedImage& heart_;
    Text& question_;
};

}  // namespace tollundra::uploads
