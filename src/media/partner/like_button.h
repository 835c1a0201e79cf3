// The thumb by which the user likes the partner server, and the number of likes beside it.
#pragma once

#include "framework/widgets/button.h"
#include "media/partner/api.h"

namespace tollundra::media {

// Asks for the present state at once. Its origin is its top-left corner.
class LikeButton : public Group {
public:
    LikeButton();

private:
    void toggle();
    void showWaiting();
    void show(PartnerLikes likes);

    Button& button_;
    Text& count_;
    Ref<DisplayObject> spinner_;
    qint64 likesAmount_ = 0;
};

}  // namespace tollundra::media
