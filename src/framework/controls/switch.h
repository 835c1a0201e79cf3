// The on/off toggle of the settings lists.
#pragma once

#include "platform/display/group.h"
#include "platform/listeners.h"

namespace tollundra {

// 51 x 31, centred on its origin.
class Switch : public Group {
public:
    // The listener hears each change that the user makes, once the knob has arrived. A vertical drag scrolls the
    // list that the switch lies in.
    Switch(Callback<void(bool on)> listener, bool on);

    bool isOn() const { return on_; }

private:
    bool handleTouch(const Touch& touch);
    void grab();
    void drag(const Touch& touch);
    void letGo(double dx, bool canBeTap);
    void commit();
    DisplayObject& shownKnob() const { return on_ ? *onKnob_ : *offKnob_; }

    Callback<void(bool)> listener_;
    bool on_;
    bool pending_;
    bool dragging_ = false;
    double knobStart_ = 0;

    Group& onLayer_;
    Group& offLayer_;
    Ref<DisplayObject> onKnob_;
    Ref<DisplayObject> offKnob_;
    Ref<DisplayObject> heldKnob_;
    Ref<DisplayObject> innerFill_;
    Handle innerFillTween_;
};

}  // namespace tollundra
