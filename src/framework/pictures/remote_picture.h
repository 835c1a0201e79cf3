// Shows a PictureSource: a spinner while it downloads, then the picture or its stand-in.
#pragma once

#include "framework/pictures/picture_source.h"
#include "platform/display/group.h"

namespace tollundra {

struct RemotePictureOptions {
    QString missing;  // The shipped image for a picture that could not be had; without one, the place stays empty.
    double spinnerScale = 1;
    double spinnerAlpha = 1;  // 0 for no spinner.
    bool darkSpinner = false;
    Millis fadeIn = 0ms;  // For a picture that had to be waited for.
};

// Has its full size from the start, with its origin at the top-left corner, so nothing moves when the picture arrives.
class RemotePicture : public Group {
public:
    RemotePicture(PictureSource& source, double width, double height, RemotePictureOptions options = {});

private:
    void show(const PictureSource& source);

    QSizeF size_;
    RemotePictureOptions options_;
    Ref<DisplayObject> spinner_;
    bool hasWaited_ = false;
};

}  // namespace tollundra
