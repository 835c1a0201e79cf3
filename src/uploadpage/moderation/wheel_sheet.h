// A picker wheel under a bar with its value and a Done button, which comes up from the foot of the screen.
#pragma once

#include "framework/controls/picker_wheel.h"
#include "framework/modal_panel.h"

namespace tollundra::uploadpage {

class WheelSheet final : public ModalPanel {
public:
    static constexpr Millis kTime = 400ms;

    // Done, or a touch outside, tells `onChosen` as the sheet begins to sink.
    WheelSheet(const QStringList& labels, int startIndex, Callback<void(int index)> onChosen);

private:
    void finish();

    Callback<void(int)> onChosen_;
    Ref<PickerWheel> wheel_;
};

}  // namespace tollundra::uploadpage
