// A dot for each slide, with that of the slide in view lit.
#pragma once

#include "framework/pictures/slide_image.h"
#include "platform/display/group.h"

namespace tollundra {

// Centres itself on the screen. A line too long for that shifts to keep the lit dot in sight.
class SlideDots : public Group {
public:
    SlideDots(const std::vector<SlideImage>& slides, int lit);

    void light(int slide);

private:
    bool overflows() const { return width() > screenWidth(); }
    void showOnly(int slide) const;

    struct Dot {
        Ref<DisplayObject> off;
        Ref<DisplayObject> on;
    };
    std::vector<Dot> dots_;
};

}  // namespace tollundra
