// The first run's question which platform's seeds the app should open on. It covers the screen until it is answered.
#pragma once

#include "platform/display/group.h"

namespace tollundra::uploads {

class PlatformChooser : public Group {
public:
    PlatformChooser();

private:
    Group& addQuestion();
    void addButtons(Group& question, double top);
    void choose(const QString& platform);
    void showAdvice();
    void finish();

    Ref<Group> question_;
    bool hasChanged_ = false;
};

}  // namespace tollundra::uploads
