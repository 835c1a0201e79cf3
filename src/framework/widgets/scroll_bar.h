// The thin bar that shows at the right edge of a list while it moves.
#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace tollundra {

class ScrollBar {
public:
    ScrollBar(Group& layer, QSizeF viewSize, QColor color) : layer_(layer), viewSize_(viewSize), color_(color) {}

    void show(double contentHeight, double position);
    void hideSoon();
    void cancelHiding();

private:
    Group& layer_;
    QSizeF viewSize_;
    QColor color_;
    Ref<Rect> bar_;
    Handle fade_;
};

}  // namespace tollundra
