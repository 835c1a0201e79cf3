/*
 * Lays the loaded slides side by side in a strip while a finger drags or a glide runs, and
 * otherwise shows the current one alone at x = 0. Touches go through handleTouch() to follow(),
 * which moves the strip, and to settle(), which picks the neighbour or the way back. A change of
 * picture goes through jumpToImage(), which loads it, arranges the slides and then tells the
 * listeners. isSpread_ records which of the two layouts holds, and showOnlyCurrent() restores the
 * resting one when a glide or cross-fade ends.
 */
#include "framework/pictures/slide_view.h"

#include "core/globals.h"
#include "core/text/cuts.h"
#include "core/viewer.h"
#include "framework/pictures/image_viewer.h"
#include "framework/web_overlay.h"
#include "framework/widgets/button.h"
#include "framework/widgets/table_view.h"
#include "platform/random.h"
#include "protocol/pictures.h"

namespace tollundra {
namespace {

constexpr double kSlideThreshold = 2;
constexpr double kTapReach = 4;
constexpr double kTurnOnLift = 40;
constexpr double kTurnOnHandOver = 39;

QRectF boxOf(QSizeF size) { return {QPointF((screenWidth() - size.width()) / 2, 0), size}; }

// Skins arrive under a picture's name, but the game takes them only as ".png".
void renameSkin(SlideImage& image) {
    // The extension is taken to be four characters long: "abc.jpg" becomes "abc.png". The entry
    // changes only if the move succeeds, so a failed move leaves it pointing at the old file.
    QString stem = image.path.name();
    stem.chop(4);
    const File png(image.path.folder(), stem + ".png");
    if (image.path.moveTo(png)) image.path = png;
}

QString videoPageTitle(const QString& title) {
    return characterCount(title) > 16 ? cutToCharacters(title, 14, "..") : title;
}

}  // namespace

SlideView::SlideView(SlideViewOptions options)
    : options_(std::move(options)),
      box_(boxOf(options_.size.value_or(globals().slideViewSize))),
      imagesGroup_(add<Group>()),
      touchArea_(add<Rect>(box_, kTransparent)),
      touchListener_(touchArea_.onTouch(*this, [this](const Touch& touch) { return handleTouch(touch); })),
      current_(options_.startIndex) {
    load(current_);
    loadNeighbours();
    showOnlyCurrent();
    if (options_.useMask) clipTo(box_);
    if (options_.fadeIn) tweenFrom(imagesGroup_, {.time = 400ms, .alpha = 0});
    // Only the pictures loaded so far, the first and its neighbours, decide whether there is a
    // button; the mail also lists those found missing later.
    if (!missing_.empty() && isViewer(options_.item.udid)) addReportButton();
}

void SlideView::load(int index) {
    if (!hasEntry(index) || slides_.contains(index)) return;
    SlideImage& image = entry(index);
    const auto size = pictureSize(image.path);
    const bool isSkin = size && isSkinSize(*size);
    if (isSkin) renameSkin(image);
    if (!size) image.path = noImageFile();
    if (image.path == noImageFile()) missing_.push_back(index);

    const At top = At::topCenter(screenWidth() / 2, 0);
    // Shrinks a box too large for the screen but does not enlarge one: 400 x 200 on a 320 x 480
    // screen is scaled by 0.8 to 320 x 160.
    const QSizeF drawn = box_.size() * std::min({1.0, screenWidth() / box_.width(), screenHeight() / box_.height()});
    auto& slide = imagesGroup_.add<Group>();
    // Other pictures come cut to the box. A skin's texture must stay whole, and its texels square.
    const QSizeF fitted = isSkin ? QSizeF(*size).scaled(drawn, Qt::KeepAspectRatio) : drawn;
    auto& picture =
        slide.add<Image>(At::center(top.x, drawn.height() / 2), image.path, fitted.width(), fitted.height());
    picture.setPixelArt(isSkin);
    if (options_.item.category == "Videos") {
        slide.add<Image>(top, "video-big-thumbnail.png", drawn.width(), drawn.height());
    }
    slides_[index] = {slide, picture};
}

void SlideView::loadNeighbours() {
    load(current_ + 1);
    load(current_ - 1);
}

void SlideView::spreadOut() {
    crossFade_.cancel();
    isSpread_ = true;
    for (const auto& [index, slide] : slides_) {
        slide.group->setX(screenWidth() * (index - current_));
        slide.group->setAlpha(1);
        slide.group->setVisible(true);
    }
}

void SlideView::showOnlyCurrent() {
    crossFade_.cancel();
    glide_.cancel();
    isSpread_ = false;
    imagesGroup_.setX(0);
    for (const auto& [index, slide] : slides_) {
        slide.group->setX(0);
        slide.group->setAlpha(1);
        slide.group->setVisible(index == current_);
    }
}

void SlideView::glideHome() {
    if (!isSpread_) return;
    glide_.cancel();
    glide_ =
        tweenTo(imagesGroup_, {.time = 200ms, .ease = Ease::OutExpo, .x = 0}, {*this, [this] { showOnlyCurrent(); }});
    // A new touch cancels the animation kept in the globals, which is how a finger stops a glide.
    globals().slideAnimation = glide_;
}

void SlideView::jumpToImage(int index, bool animated) {
    const int previous = std::exchange(current_, index);
    const int step = (index > previous) - (index < previous);
    load(index);
    if (animated) {
        // The strip is laid out about the new picture at once, so that a touch can catch it on its way.
        spreadOut();
        // The old picture goes one screen back however far the jump, and the strip moves one
        // screen the other way, so the old picture stays put at first. Dragged to -100 on a 320
        // wide screen, the strip goes to 220, and the old picture, at -320 in it, is still seen at
        // -100.
        if (slides_.contains(previous)) slides_[previous].group->setX(-step * screenWidth());
        imagesGroup_.moveBy(step * screenWidth(), 0);
        glideHome();
    } else {
        showOnlyCurrent();
    }

    using enum ViewingImage::Direction;
    const ViewingImage event{index, options_.row, step > 0 ? Next : step < 0 ? Previous : Same};
    options_.onViewingImage(event);
    creator::dispatchEvent(kViewingImage, event);
}

void SlideView::rotate() {
    if (isSliding_ || count() < 2 || !hasEntry(current_)) return;
    // Draws from one fewer than there are and gives the last index in place of the current one:
    // with 5 pictures and 2 in view, 0 to 3 is drawn and 2 becomes 4.
    int next = randomBetween(0, count() - 2);
    if (next == current_) next = count() - 1;
    if (!entry(next).hasImage) return;

    Group& old = *slides_.at(current_).group;
    jumpToImage(next);
    // The listeners that jumpToImage() calls may have removed this view.
    if (!isAlive()) return;
    old.setVisible(true);
    old.toFront();
    const auto blend = [&old, &fresh = *slides_.at(next).group](double progress) {
        old.setAlpha(1 - progress);
        fresh.setAlpha(progress);
    };
    blend(0);
    crossFade_ = animate(*this, {.time = 600ms}, blend, {*this, [this] { showOnlyCurrent(); }});
}

void SlideView::addReportButton() {
    const auto handOver = [this](Touch touch) {
        if (!HandOver::beyond(1).isDue(touch)) return;
        // Passes for a fresh press, so that handleTouch() takes the focus and a drag begun on the
        // button moves the strip.
        touch.phase = TouchPhase::Began;
        touchArea_.offerTouch(touch);
    };
    add<Button>(At::bottomRight(box_.right(), box_.bottom()),
                ButtonOptions{.images = "reportmissingimage",
                              .width = 119,
                              .height = 18,
                              .onDrag = {*this, handOver},
                              .onRelease = {*this, [this] {
                                                mailComposer().compose(missingImagesMail(options_.item, missing_));
                                            }}});
}

bool SlideView::handleTouch(const Touch& touch) {
    if (touch.began()) {
        touchArea_.takeTouchFocus();
        lastX_ = touch.x;
        isSliding_ = false;
        globals().slideAnimation.cancel();
    } else if (touchArea_.hasTouchFocus() && touch.moved()) {
        follow(touch);
    } else if (touchArea_.hasTouchFocus()) {
        const double dx = touch.x - touch.xStart;
        const bool stayed = std::abs(dx) < kTapReach && std::abs(touch.y - touch.yStart) < kTapReach;
        // A finger that slid away and came back is no tap, even if it ends within reach of its
        // start.
        const bool slid = std::exchange(isSliding_, false);
        settle(dx, kTurnOnLift);
        if (stayed && !slid) tap();
    }
    return true;
}

void SlideView::follow(const Touch& touch) {
    if (!isSliding_) {
        constexpr auto kVertical = HandOver::vertical(kSlideThreshold);
        if (kVertical.isDue(touch)) {
            settle(touch.x - touch.xStart, kTurnOnHandOver);
            handToList(*this, touch, kVertical);
            return;
        }
        if (std::abs(touch.x - touch.xStart) <= kSlideThreshold) return;
        isSliding_ = true;
        glide_.cancel();
        // spreadOut() places only slides that are loaded, so the neighbours come first.
        loadNeighbours();
        spreadOut();
    }

    const double step = touch.x - std::exchange(lastX_, touch.x);
    // The strip's offset tells which neighbour is coming into view, right of 0 meaning the
    // previous one; at 0 the step decides.
    const double side = imagesGroup_.x() != 0 ? imagesGroup_.x() : step;
    const bool pastTheEnd = !hasEntry(side > 0 ? current_ - 1 : current_ + 1);
    // Beyond the first or last picture the strip lags behind the finger: a step of 9 moves it by
    // 3.
    imagesGroup_.moveBy(pastTheEnd ? std::copysign(std::sqrt(std::abs(step)), step) : step, 0);

    options_.onMoved();
    creator::dispatchEvent(kHasMovedSlideShow, options_.row);
}

void SlideView::settle(double distance, double threshold) {
    touchArea_.releaseTouchFocus();
    const int neighbour = distance < 0 ? current_ + 1 : current_ - 1;
    if (std::abs(distance) > threshold && hasEntry(neighbour)) {
        jumpToImage(neighbour, true);
    } else {
        glideHome();
    }
}

void SlideView::tap() {
    if (!options_.openOnTap) {
        if (options_.row) options_.row->table().dispatchRowTouch(*options_.row);
        return;
    }
    if (!hasEntry(current_)) return;
    const SlideImage& image = entry(current_);
    if (!image.vids.isEmpty()) {
        showWebOverlay(videoPageTitle(options_.item.seed), image.vids, OverlayEntrance::fromBottom(320ms));
        return;
    }
    DisplayObject& picture = *slides_.at(current_).theImg;
    // Hidden while the viewer shows it, and brought back when onEnd reports that it is in its
    // slide again.
    picture.setVisible(false);
    stage().add<ImageViewer>(ImageViewerOptions{.file = image.fpath,
                                                .fallback = image.path,
                                                .slide = touchArea_.screenBounds(),
                                                .onEnd = {picture, [&picture] { picture.setVisible(true); }}});
}

}  // namespace tollundra
