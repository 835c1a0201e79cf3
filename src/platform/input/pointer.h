// The finger: takes raw presses and moves from the window or a test, and delivers touches, taps and wheel turns.
#pragma once

#include <optional>
#include <vector>

#include "platform/input/touch.h"
#include "platform/lifetime.h"

namespace tollundra {

class Display;
class DisplayObject;

class Pointer {
public:
    explicit Pointer(Display& display) : display_(display) {}

    void press(QPointF position);
    // Moves are merged: only the last one of a frame is delivered.
    void move(QPointF position);
    void release(QPointF position);
    void cancel();
    void turnWheel(const Wheel& wheel);
    void flushMove();

    bool isDown() const { return down_; }
    // No tap follows the present touch.
    void forgoTap() { canBeTap_ = false; }

    // The holder alone gets the rest of the touch, wherever it goes. The previous holder hears nothing. The focus ends
    // with the touch and with its holder; null releases it.
    void setFocus(DisplayObject* holder);
    DisplayObject* focus() const;

private:
    void deliver(TouchPhase phase);
    void finish(TouchPhase phase);
    std::vector<Ref<DisplayObject>> receiversAt(QPointF position) const;

    Display& display_;
    Ref<DisplayObject> focus_;
    QPointF start_;
    QPointF position_;
    std::optional<QPointF> pendingMove_;
    bool down_ = false;
    bool canBeTap_ = false;
};

Pointer& pointer();

}  // namespace tollundra
