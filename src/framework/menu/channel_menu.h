// The right-hand menu of the video list, in which the user chooses a category or the channels that count.
#pragma once

#include "framework/menu/channel_choice.h"
#include "framework/menu/sliding_group.h"

namespace tollundra {

// Send it to the back, like the side menu. It writes the choice into the channel lists and the navigation state.
class ChannelMenu : public Group {
public:
    // `onFinish` runs when the screen has slid shut after the choice was changed.
    ChannelMenu(SlidingGroup& screen, Callback<void()> onFinish);

private:
    void build(SlidingGroup& screen);

    menu::ChannelChoice choice_;
};

}  // namespace tollundra
