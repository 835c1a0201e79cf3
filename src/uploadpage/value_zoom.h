// A seed or a server's address, enlarged over the blurred page so that it can be read from afar or copied.
#pragma once

#include "platform/display/group.h"
#include "platform/display/text.h"
#include "platform/time/tween.h"

namespace tollundra::uploadpage {

// Grows out of `value`, and shrinks back and removes itself at a touch beside its button.
class ValueZoom : public Group {
public:
    // `what` names the value in the confirmation of a copy.
    ValueZoom(const DisplayObject& page, const Text& value, const QString& what);

private:
    Tween atHome() const;
    void close();

    Group& backdrop_;
    Ref<Text> text_;
    Ref<DisplayObject> button_;
    QPointF home_;
    double homeScale_ = 1;
};

}  // namespace tollundra::uploadpage
