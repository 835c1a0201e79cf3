/*
 * Carries key events to one receiver at a time and lays a control's picture on the screen.
 * pressKey and typeText both go through strike, which sends a press and a release by way of
 * sendKeyboardEvent. That function looks up the alert in front and the focus holder afresh for
 * each event, so a press that moves the focus leaves its release to the new holder.
 */
#include "platform/native/keyboard.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/native/activity_indicator.h"
#include "platform/native/alert_view.h"
#include "platform/native/keyboard_focus.h"
#include "platform/native/native_controls.h"

namespace tollundra {
namespace {

void strike(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        sendKeyboardEvent(event);
    }
}

}  // namespace

bool KeyReceiver::hasKeyboardFocus() const { return keyboardFocus() == this; }

void KeyReceiver::willBeRemoved() {
    // drop() skips the focusChanged call that moving the focus to null would make on a control on
    // its way out.
    if (hasKeyboardFocus()) nativeControls().focus().drop();
}

void KeyReceiver::paintPicture(QPainter& painter, const QTransform& toDevice, const QImage& picture) const {
    const QRect target = snapToPixels(toDevice.mapRect(localBounds()));
    const QSize excess = target.size() - picture.size();
    // Snapping can leave the target a pixel larger or smaller than the picture. For a target of
    // 101 by 40 and a picture of 100 by 41, the 100 by 40 they share is copied unscaled, which
    // keeps text sharp.
    if (isUpright(toDevice) && std::abs(excess.width()) <= 1 && std::abs(excess.height()) <= 1) {
        painter.drawImage(target.topLeft(), picture, QRect(QPoint(), target.size().boundedTo(picture.size())));
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(toDevice, true);
    painter.drawImage(localBounds(), picture);
    painter.restore();
}

void setKeyboardFocus(KeyReceiver* receiver) { nativeControls().focus().moveTo(receiver); }
KeyReceiver* keyboardFocus() { return nativeControls().focus().holder(); }

void sendKeyboardEvent(QEvent& event) {
    if (AlertView* alert = nativeControls().alerts().front()) {
        // Releases and input-method events end here, so the field behind an alert gets none of
        // them.
        if (event.type() != QEvent::KeyPress) return;
        // A return key that is still held from the form must not answer the alert it raised.
        if (const auto& key = static_cast<QKeyEvent&>(event); !key.isAutoRepeat()) alert->pressKey(key.key());
    } else if (KeyReceiver* receiver = keyboardFocus(); receiver && !isActivityIndicatorShown()) {
        receiver->receive(event);
    }
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) { strike(key, modifiers, {}); }

void typeText(const QString& text) {
    // UCS-4 keeps a surrogate pair together, so an emoji is one key press and not two halves.
    for (const char32_t character : text.toUcs4()) {
        if (character == '\n') {
            pressKey(Qt::Key_Return);
        } else {
            strike(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
        }
    }
}

}  // namespace tollundra
