// Dragging the page sideways to reach the previous or next upload of the list that it was opened from.
#pragma once

#include "framework/screen/framed_screen.h"

namespace tollundra::uploadpage {

// Near the end of the list it fetches the list's next page, so that stepping on never runs dry.
class NeighbourSwipe : public Lifetime {
public:
    NeighbourSwipe(FramedScreen& page, TableView& list);

private:
    enum class Drag { Undecided, Vertical, Horizontal };

    // A step is -1 for the previous upload and 1 for the next.
    std::optional<int> neighbour(int step) const;
    void readOn();
    void handleScroll(const ScrollEvent& event);
    void follow(double dx);
    void showIndicators();
    void letGo();
    void stepTo(int index, int step);

    FramedScreen& page_;
    TableView& list_;
    Ref<Group> indicators_;
    Drag drag_ = Drag::Undecided;
    int armedStep_ = 0;
};

}  // namespace tollundra::uploadpage
