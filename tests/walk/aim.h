// Chooses where to touch: on something that listens and is not covered, and by preference on what is still untried.
#pragma once

#include <QHash>
#include <QPointF>
#include <optional>

#include "walk/dice.h"

namespace tollundra::walk {

struct Target {
    QPointF point;
    QString name;
};

class Aim {
public:
    // Empty when nothing listens.
    std::optional<Target> next(Dice& dice);

private:
    QHash<QString, int> tries_;
};

// Whether every touch goes to one invisible sheet over the whole screen, or to nothing.
bool isScreenUntouchable();

}  // namespace tollundra::walk
