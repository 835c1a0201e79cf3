/*
 * Decides from a touch's travel whether a control should give it up, then looks up the chain of
 * parents for a list to take it.
 */
#include "framework/widgets/hand_over.h"

#include <cmath>

#include "framework/widgets/scroll_view.h"

namespace tollundra {

// With vertical(5), a travel of 4 across and 6 down is due, while 7 across and 6 down is not.
// Travel of exactly `distance` is not enough.
bool HandOver::isDue(const Touch& touch) const {
    if (!touch.moved()) return false;
    const double dx = std::abs(touch.x - touch.xStart);
    const double dy = std::abs(touch.y - touch.yStart);
    switch (way) {
        case Way::Never: return false;
        case Way::Any: return std::max(dx, dy) > distance;
        case Way::Vertical: return dy > std::max(dx, distance);
        case Way::Horizontal: return dx > std::max(dy, distance);
    }
    return false;
}

ScrollView* enclosingList(const DisplayObject& object) {
    for (Group* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* list = dynamic_cast<ScrollView*>(ancestor)) return list;
    }
    return nullptr;
}

bool handToList(const DisplayObject& child, const Touch& touch, HandOver rule) {
    ScrollView* list = rule.isDue(touch) ? enclosingList(child) : nullptr;
    if (list) list->takeFocus(touch);
    return list != nullptr;
}

}  // namespace tollundra
