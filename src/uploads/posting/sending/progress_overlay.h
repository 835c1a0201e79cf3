// Covers the screen while an upload is being sent, and keeps itself above whatever is drawn later.
#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace tollundra::uploads {

class ProgressOverlay : public Group {
public:
    explicit ProgressOverlay(const QString& noun);

    void setProgress(const QString& label, int stepsDone, int steps);

private:
    Ref<Text> label_;
    Ref<Rect> fill_;
    Ref<Text> percentage_;
    Handle growth_;
};

}  // namespace tollundra::uploads
