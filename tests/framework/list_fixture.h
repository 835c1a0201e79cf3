// What the tests of scrolling share: a record of a list's events, and ways to move it.
#pragma once

#include <gmock/gmock.h>

#include "framework/widgets/scroll_view.h"
#include "support/core_fixture.h"

namespace tollundra {

class ListTest : public CoreTest {
protected:
    using Type = ScrollEvent::Type;

    // A run of moves is recorded as one.
    void record(ScrollView& list) {
        list.onScroll(lifetime, [this](const ScrollEvent& event) {
            if (event.type != Type::Moved || events.empty() || events.back() != Type::Moved) {
                events.push_back(event.type);
            }
        });
    }

    // Drags and rests before lifting, so that nothing coasts.
    void pull(QPointF from, QPointF to) {
        pointer().press(from);
        slide(from, to);
        ticker.advanceFrames(8);
        pointer().release(to);
    }

    void settle() { ticker.advance(3s); }

    std::vector<Type> events;
};

}  // namespace tollundra
