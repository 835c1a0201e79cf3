// The list of common questions, and the screen that answers one.
#pragma once

#include "framework/screen/framed_screen.h"

namespace tollundra::media {

struct HelpTopic;

class HelpScreen : public FramedScreen {
public:
    HelpScreen();

private:
    void appendQuestion(const HelpTopic& topic);

    TableView& table_;
};

// Answers the question in globals().help.
class InfoScreen : public FramedScreen {
public:
    InfoScreen();
};

}  // namespace tollundra::media
