// The uploader and the pictures at the top of the page. Pulled down, they stay put and the pictures grow to fill the
// gap; scrolled up, they lag behind the rows that slide over them.
#pragma once

#include "framework/toolbar.h"
#include "framework/widgets/table_view.h"

namespace tollundra::uploadpage {

class StretchingHeader : public Lifetime {
public:
    static constexpr double kBylineHeight = 40;
    static constexpr double kDotsHeight = 18;

    enum class Pace { Slow, Full };

    // Makes the toolbar collapse at the same pace.
    StretchingHeader(TableView& list, Toolbar& toolbar, Pace pace);

    // Each gives the group to draw into, in the row's own coordinates.
    Group& addByline(RowView& view);
    Group& addPictures(RowView& view);

private:
    void adjust() const;

    TableView& list_;
    Pace pace_;
    Ref<Group> byline_;
    Ref<Group> pictures_;
};

}  // namespace tollundra::uploadpage
