// What the one pointer reports. Positions are screen coordinates in content units.
#pragma once

#include <QPointF>

#include "platform/time/millis.h"

namespace tollundra {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    Millis time{};

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    QPointF position() const { return {x, y}; }
};

// A turn of the wheel or a trackpad stroke: how far it asks the content under the pointer to move.
struct Wheel {
    QPointF position;
    double dx = 0;
    double dy = 0;
};

}  // namespace tollundra
