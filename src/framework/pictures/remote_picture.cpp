/*
 * Shows a source's picture at a fixed size through show(), which runs either inside fetch() or
 * after a wait under a spinner.
 */
#include "framework/pictures/remote_picture.h"

#include "core/display/spinner.h"
#include "platform/display/shapes.h"
#include "platform/time/tween.h"

namespace tollundra {

RemotePicture::RemotePicture(PictureSource& source, double width, double height, RemotePictureOptions options)
    : size_(width, height), options_(std::move(options)) {
    // Invisible, but gives the group its full size before there is a picture.
    add<Rect>(width, height, kTransparent);
    source.fetch({*this, [this, &source] { show(source); }});
    if (source.isSettled()) return;

    // Set after fetch(), so a picture that was there already is shown with the flag still false
    // and does not fade in.
    hasWaited_ = true;
    if (options_.spinnerAlpha == 0) return;
    spinner_ = creator::makeSprite(*this, width / 2, height / 2,
                                   {.scale = options_.spinnerScale, .dark = options_.darkSpinner});
    spinner_->setAlpha(options_.spinnerAlpha);
}

void RemotePicture::show(const PictureSource& source) {
    dispose(spinner_);
    if (!source.hasImage() && options_.missing.isEmpty()) return;

    const File file = source.hasImage() ? source.file() : File::asset(options_.missing);
    auto& picture = add<Image>(At::topLeft(0, 0), file, size_.width(), size_.height());
    if (hasWaited_ && options_.fadeIn > 0ms) tweenFrom(picture, {.time = options_.fadeIn, .alpha = 0});
}

}  // namespace tollundra
