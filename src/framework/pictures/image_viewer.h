// One picture over the whole screen: it grows out of its slide, can be dragged, zoomed and turned, and a tap sends it
// back.
#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/native/hold.h"

namespace tollundra {

struct ImageViewerOptions {
    File file;
    File fallback;           // Shown when `file` is missing.
    QRectF slide;            // On the screen.
    Callback<void()> onEnd;  // The picture is back in its slide.
};

// Add it to the stage. It removes itself when it has closed.
class ImageViewer : public Group {
public:
    explicit ImageViewer(ImageViewerOptions options);

private:
    void willBeRemoved() override { statusBarHidden_.reset(); }

    void drawControls();
    void open();
    bool pan(const Touch& touch);
    void zoom(int sliderValue);
    void turn();
    void close();

    ImageViewerOptions options_;
    DisplayObject& backdrop_;
    Image& image_;
    Group& controls_;
    Ref<Text> scaleText_;
    double fitScale_;
    Hold statusBarHidden_;
    QPointF dragOrigin_;
    bool dragged_ = false;
    bool closed_ = true;
};

}  // namespace tollundra
