// The panel that slides out of the sub-menu to filter a list by world type, version and upload date.
#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace tollundra {

class TableView;

// Starts closed, with this version and the other filters of the navigation state. A choice closes it and reloads the
// list.
class RefinedSearch : public Group {
public:
    // It comes out from under `top`. Its ground goes into `groundLayer`; `list`, if any, makes room for it.
    RefinedSearch(Group& groundLayer, double top, Ref<TableView> list, QString version);

    void toggle(Callback<void()> then = {});

private:
    struct Filter;

    double addRow(const Filter& filter, double top);
    void apply();

    QString worldType_;
    QString version_;
    QString uploadDate_;
    double height_ = 0;
    bool isOpen_ = false;
    Ref<TableView> list_;
    Ref<Rect> ground_;
    Group& contents_;
};

}  // namespace tollundra
