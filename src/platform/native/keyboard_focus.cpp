#include "platform/native/keyboard_focus.h"

#include "platform/display/display.h"
#include "platform/display/shapes.h"
#include "platform/native/screen_keyboard.h"

namespace tollundra {

void KeyboardFocus::moveTo(KeyReceiver* receiver) {
    const Ref<KeyReceiver> next = receiver;
    if (next.get() == holder()) return;
    if (KeyReceiver* previous = holder()) {
        drop();
        previous->focusChanged(false);
    }
    // The old holder's listeners may have removed the new one, or given the focus to somebody else.
    if (!next || holder_) return;
    assign(receiver);
    receiver->focusChanged(true);
}

void KeyboardFocus::assign(KeyReceiver* receiver) {
    holder_ = receiver;
    dispose(touchProxy_);
    if (const auto keys = receiver ? receiver->screenKeys() : std::nullopt) {
        if (!keyboard_) keyboard_ = layer_->add<ScreenKeyboard>();
        keyboard_->slideIn(*keys);
        raiseHolder();
    } else if (keyboard_) {
        keyboard_->slideOut();
    }
    onMoved.notify();
}

// Forms lay a surface over the whole stage to hear of touches outside the field being edited. The field itself must
// still get its own, so a proxy in the system layer keeps to its place and hands them on.
void KeyboardFocus::raiseHolder() {
    auto& proxy = layer_->add<Rect>(0, 0, kTransparent);
    proxy.toBack();
    touchProxy_ = proxy;

    KeyReceiver& field = *holder_;
    proxy.onTouch(field, [&field](const Touch& touch) { return touch.began() && field.offerTouch(touch); });
    proxy.onWheel(field, [&field](const Wheel& wheel) { return field.offerWheel(wheel); });

    const auto follow = [&proxy, &field, covered = QRectF()]() mutable {
        const QRectF bounds = field.isShown() ? field.screenBounds() : QRectF();
        if (std::exchange(covered, bounds) == bounds) return;
        proxy.setSize(bounds.width(), bounds.height());
        proxy.place(At::topLeft(bounds.x(), bounds.y()));
    };
    display().onChanged.add(proxy, follow);
}

}  // namespace tollundra
