// How a control inside a list gives its touch to the list once the finger starts to scroll.
#pragma once

#include "platform/display/display_object.h"

namespace tollundra {

class ScrollView;

// Which movement counts as the start of a scroll. By default none does.
struct HandOver {
    enum class Way { Never, Any, Vertical, Horizontal };

    Way way = Way::Never;
    double distance = 0;

    // More than `distance` from where the touch began, along either axis.
    static constexpr HandOver beyond(double distance) { return {Way::Any, distance}; }
    // The same along one axis, and further along it than across it.
    static constexpr HandOver vertical(double distance = 0) { return {Way::Vertical, distance}; }
    static constexpr HandOver horizontal(double distance = 0) { return {Way::Horizontal, distance}; }

    bool isDue(const Touch& touch) const;
};

// The rule for nearly every control in a list.
inline constexpr HandOver kInList = HandOver::beyond(2);

// The nearest scroll view or table view around the object, if any.
ScrollView* enclosingList(const DisplayObject& object);

// When the rule says so and there is a list around `child`, the list scrolls on with the same finger, and the child
// hears no more of the touch. Tells whether that happened.
bool handToList(const DisplayObject& child, const Touch& touch, HandOver rule = kInList);

}  // namespace tollundra
