/*
 * Shows a picture at full screen, growing it out of the slide it was opened from and shrinking it
 * back there at the end. In between, a surface behind the controls pans the picture or closes the
 * viewer, the slider scales it around its fitting size, and a button turns it. The flag closed_
 * ties these together: open() clears it once the picture has arrived, and close() sets it before
 * the way back.
 */
#include "framework/pictures/image_viewer.h"

#include "core/text/formatting.h"
#include "core/transitions.h"
#include "framework/controls/slider.h"
#include "framework/pictures/slide_image.h"
#include "framework/widgets/button.h"
#include "platform/display/shapes.h"
#include "platform/native/status_bar.h"
#include "protocol/pictures.h"

namespace tollundra {
namespace {

constexpr double kBarWidth = 237;
constexpr int kFitValue = 50;  // The slider's value at which the picture fits the screen.
constexpr double kGreatestZoom = 1.5;
constexpr Millis kOpenDelay = 85ms;
constexpr Millis kMoveTime = 320ms;
constexpr Millis kFadeTime = 200ms;
constexpr Tween kFadeOut{.time = kFadeTime, .ease = Ease::InOutQuad, .alpha = 0};

// The file itself comes first, then the fallback, and the placeholder if neither is a picture.
File fileToShow(const ImageViewerOptions& options) {
    if (isPicture(options.file)) return options.file;
    return isPicture(options.fallback) ? options.fallback : noImageFile();
}

QString scaleLabel(double scale) { return "Scale: " + QString::number(scale, 'g', 14); }

}  // namespace

// Members are initialised in the order of their declaration, and fitScale_ measures image_, which
// is made from options_, so they must be declared in that order. The cap of 1 keeps small pictures
// from being enlarged: on a screen of 320 by 480, one of 640 by 480 gets 0.5 and one of 64 by 64
// gets 1.
ImageViewer::ImageViewer(ImageViewerOptions options)
    : options_(std::move(options)),
      backdrop_(add<Rect>(screenRect(), black(230))),
      image_(add<Image>(fileToShow(options_))),
      controls_(add<Group>()),
      fitScale_(std::min({1.0, screenWidth() / image_.width(), screenHeight() / image_.height()})),
      statusBarHidden_(hideStatusBar()) {
    image_.setPixelArt(isSkinSize(image_.localBounds().size().toSize()));
    image_.moveTo(options_.slide.center().x(), options_.slide.center().y());
    // Width and height are scaled separately, so the picture fills the slide exactly before open()
    // moves it.
    image_.setScale(options_.slide.width() / image_.width(), options_.slide.height() / image_.height());
    drawControls();
    open();
}

void ImageViewer::drawControls() {
    auto& panSurface = controls_.add<Rect>(screenRect(), kTransparent);
    panSurface.onTouch(*this, [this, &panSurface](const Touch& touch) {
        panSurface.takeTouchFocus();
        // While closed_ is set, a touch is taken but neither pans nor closes.
        return closed_ || pan(touch);
    });
    panSurface.swallowTouches();

    const double middle = screenWidth() / 2;
    const double textTop = screenHeight() - 18;
    const double sliderTop = screenHeight() - 40;
    controls_.add<Text>(At::topLeft(middle - kBarWidth / 2, textTop),
                        QString("Res: %1x%2").arg(image_.width()).arg(image_.height()), Font::regular(10), white(200));
    scaleText_ = controls_.add<Text>(At::topRight(middle + kBarWidth / 2, textTop), scaleLabel(fitScale_),
                                     Font::regular(10), white(200));
    controls_.add<Slider>(At::topCenter(middle, sliderTop),
                          SliderOptions{.width = kBarWidth,
                                        .height = 15,
                                        .track = ImageTrack{"slider-zoom-bg.png", "invisimg.png"},
                                        .handle = ImageHandle{"slider-zoom-knob.png", {25, 25}},
                                        .leftWidth = 25,
                                        .value = kFitValue,
                                        .listener = {*this, [this](int value) { zoom(value); }}});
    controls_.add<Button>(At::topRight(screenWidth() - 4, sliderTop - 1), "rotate", 38, 38, *this, [this] { turn(); });
}

void ImageViewer::open() {
    const Tween fadeIn{.time = kFadeTime, .delay = kOpenDelay, .ease = Ease::InOutQuad, .alpha = 0.01};
    transitions::from(backdrop_, fadeIn);
    transitions::from(controls_, fadeIn);
    transitions::to(image_,
                    {.time = kMoveTime,
                     .delay = kOpenDelay,
                     .ease = Ease::InOutQuad,
                     .x = screenWidth() / 2,
                     .y = screenHeight() / 2,
                     .xScale = fitScale_,
                     .yScale = fitScale_},
                    BlockTouch::Yes, {*this, [this] { closed_ = false; }});
    // Set without waiting for the movement, as the centre is where the picture will come to rest.
    dragOrigin_ = screenRect().center();
}

bool ImageViewer::pan(const Touch& touch) {
    if (touch.moved()) {
        dragged_ = true;
        // The finger's way since the touch began is added to the place where the last drag ended:
        // from 160, a touch that goes from 100 to 130 puts the picture at 190.
        image_.moveTo(dragOrigin_.x() + touch.x - touch.xStart, dragOrigin_.y() + touch.y - touch.yStart);
    } else if (touch.isOver()) {
        dragOrigin_ = {image_.x(), image_.y()};
        // A touch that ends without having moved is a tap and closes the viewer. The exchange also
        // resets the flag for the next touch.
        if (!std::exchange(dragged_, false)) close();
    }
    return true;
}

void ImageViewer::zoom(int sliderValue) {
    // A picture narrower than the screen may grow to its full width, so 64 on 320 allows a scale
    // of 5; others stop at 1.5.
    const double greatest = image_.width() < screenWidth() ? screenWidth() / image_.width() : kGreatestZoom;
    // Linear around the middle of the slider. With a fit of 0.5 and a greatest scale of 1.5, the
    // value 100 gives 1.5, 75 gives 1 and 40 gives 0.3; 20 would give -0.1 and is ignored below.
    const double scale = fitScale_ + (greatest - fitScale_) * (sliderValue - kFitValue) / kFitValue;
    if (sliderValue == 0 || scale < 0) return;
    image_.setScale(scale);
    scaleText_->setText(scaleLabel(creator::round(scale, 3)));
}

void ImageViewer::turn() {
    // The angle is brought back under 360 after each turn, so a fourth turn ends at 0. close()
    // relies on this range when it picks the way to turn back.
    transitions::to(image_, {.time = kMoveTime, .ease = Ease::OutExpo, .rotation = image_.rotation() + 90},
                    BlockTouch::Yes, {*this, [this] { image_.setRotation(std::fmod(image_.rotation(), 360)); }});
}

void ImageViewer::close() {
    // Set first, so that a tap during the way back cannot close a second time.
    closed_ = true;
    statusBarHidden_.reset();
    transitions::to(backdrop_, kFadeOut);
    transitions::to(controls_, kFadeOut);

    const auto vanish = [this] {
        // `onEnd` runs when the picture lies over its slide again, before it fades, so that
        // whatever the caller changes beneath is still covered.
        options_.onEnd();
        transitions::to(image_, {.time = kFadeTime, .alpha = 0}, BlockTouch::Yes, {*this, [this] { remove(); }});
    };
    // The picture also turns upright, by the shorter way: from 270 on to 360, from 90 back to 0.
    transitions::to(image_,
                    {.time = kMoveTime,
                     .ease = Ease::InOutQuad,
                     .x = options_.slide.center().x(),
                     .y = options_.slide.center().y(),
                     .xScale = options_.slide.width() / image_.width(),
                     .yScale = options_.slide.height() / image_.height(),
                     .rotation = image_.rotation() > 180 ? 360 : 0},
                    BlockTouch::Yes, {*this, vanish});
}

}  // namespace tollundra
