// The sub-menu's search field, and the button that slides it over the sort buttons.
#pragma once

#include "platform/display/group.h"

namespace tollundra {

class TextField;

// Holds the search text of the navigation state. Submitting a text reloads the list.
class ListSearch : public Group {
public:
    // Without sort buttons to share the bar with, the field is always open and has no button.
    ListSearch(double top, Ref<Group> sortButtons, bool startsOpen);

private:
    void addField(const QString& text, double width);
    void startOpen();
    void open();
    void close();
    void moveIcons(double magnifierX, double magnifierScale);

    Ref<Group> sortButtons_;
    Ref<TextField> field_;
    Ref<DisplayObject> magnifier_;
    Ref<DisplayObject> cross_;
    bool isOpen_ = false;
};

}  // namespace tollundra
