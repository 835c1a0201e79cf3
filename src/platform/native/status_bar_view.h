// How the status bar is drawn. It takes no touches.
#pragma once

#include <QTimer>

#include "platform/display/group.h"
#include "platform/native/hold.h"

namespace tollundra {

class Text;

class StatusBarView : public Group {
public:
    StatusBarView();

    Hold hide();

private:
    void showTime();

    Ref<Text> time_;
    QTimer nextMinute_;  // Not one of the app's timers, so that an idle app has none.
    HeldState hidden_;
};

}  // namespace tollundra
