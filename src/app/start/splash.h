// What shows until the first screen: the launch picture and a spinner, and words when the wait grows long.
#pragma once

#include "platform/display/group.h"
#include "platform/display/text.h"

namespace tollundra {

class Splash : public Group {
public:
    Splash();

private:
    void tick();

    Ref<Text> loading_;
    Ref<Text> hint_;
    int ticks_ = 0;
};

}  // namespace tollundra
