// The keyboard focus, and the way in for keys: from the window, the on-screen keyboard or a test.
#pragma once

#include <QVariant>

#include "platform/display/leaf.h"

class QEvent;
class QImage;

namespace tollundra {

// The room that the on-screen keyboard takes at the foot of the screen.
inline constexpr double kKeyboardHeight = 216;

enum class InputType { Default, Email, Number, Url };

// A native control that can hold the keyboard focus.
class KeyReceiver : public SizedLeaf {
public:
    // What the on-screen keyboard shows for it.
    struct Keys {
        InputType type = InputType::Default;
        bool returnSubmits = false;
    };

    bool hasKeyboardFocus() const;

    // Without keys the on-screen keyboard stays away.
    virtual std::optional<Keys> screenKeys() const = 0;
    // A key or input-method event.
    virtual void receive(QEvent& event) = 0;
    // Rectangles are in screen coordinates.
    virtual QVariant inputMethodQuery(Qt::InputMethodQuery query) const = 0;

protected:
    using SizedLeaf::SizedLeaf;

    virtual void focusChanged(bool focused) = 0;
    void willBeRemoved() override;

    // Lays a picture of the control over its bounds, pixel for pixel where the sizes agree.
    void paintPicture(QPainter& painter, const QTransform& toDevice, const QImage& picture) const;

private:
    friend class KeyboardFocus;
};

// The old holder hears of it first, then the new one, both before this returns. A holder that is removed gives up the
// focus silently.
void setKeyboardFocus(KeyReceiver* receiver);
inline void clearKeyboardFocus() { setKeyboardFocus(nullptr); }
KeyReceiver* keyboardFocus();

// Keys go to the alert in front; else, unless the activity indicator shows, to the focus holder.
void sendKeyboardEvent(QEvent& event);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// One key press for each character; a line break is the return key.
void typeText(const QString& text);

}  // namespace tollundra
