// Who holds the keyboard focus, and what follows from it on the screen.
#pragma once

#include "platform/display/group.h"
#include "platform/native/keyboard.h"

namespace tollundra {

class Rect;
class ScreenKeyboard;

class KeyboardFocus : public Lifetime {
public:
    explicit KeyboardFocus(Group& layer) : layer_(layer) {}

    KeyReceiver* holder() const { return holder_.get(); }
    void moveTo(KeyReceiver* receiver);
    // Ends the focus without telling its holder.
    void drop() { assign(nullptr); }

    Listeners<void()> onMoved;

private:
    void assign(KeyReceiver* receiver);
    void raiseHolder();

    Ref<Group> layer_;
    Ref<KeyReceiver> holder_;
    Ref<ScreenKeyboard> keyboard_;
    Ref<Rect> touchProxy_;
};

}  // namespace tollundra
