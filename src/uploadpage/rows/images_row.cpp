/*
 * Shows an upload's pictures as slides, or a video in a web player, above a strip of dots. Loading
 * and rendering may finish in either order: loadImages() sets hasLoadedImages_ and shows the
 * slides if the row is drawn, and otherwise render() does so later. The slide in view, the player
 * and the connection hint are kept in the row, so they survive a new view.
 */
#include "uploadpage/rows/images_row.h"

#include "core/display/spinner.h"
#include "core/globals.h"
#include "framework/pictures/slide_view.h"
#include "platform/random.h"
#include "platform/time/timers.h"
#include "uploadpage/upload_page.h"
#include "uploadpage/video_pages.h"

namespace tollundra::uploadpage {
namespace {

constexpr Millis kPatience = 10s;

// Centred across the screen: a slideshow 300 wide on a screen 320 wide starts at 10.
QRectF picturesBox() {
    const QSizeF size = globals().slideViewSize;
    return {QPointF((screenWidth() - size.width()) / 2, 0), size};
}

// Barely there, and gone before the user is sure of it.
void hauntWithCreeper(Group& parent) {
    constexpr int kSide = 95;
    // The right edge stays on the screen, with x at most 225 on a width of 320, but y may reach
    // the bottom of the pictures. The alpha lies between 0.022 and 0.055.
    const int x = randomBetween(0, static_cast<int>(screenWidth()) - kSide);
    const int y = randomBetween(0, static_cast<int>(picturesBox().height()));
    auto& creeper = parent.add<Image>(At::topLeft(x, y), "creeper.png", kSide, kSide);
    creeper.setAlpha(randomBetween(22, 55) / 1000.0);
    tweenTo(creeper, {.time = 1200ms, .delay = 320ms, .alpha = 0});
}

}  // namespace

ImagesRow::ImagesRow(UploadPage& page)
    : PageRow(page, picturesBox().height() + StretchingHeader::kDotsHeight, kTransparent) {
    // The flag serves later renders and the second line the text already shown. The text may be
    // gone by then, since showSlides() clears it away with the rest of the loading display.
    after(page.visit(), kPatience, [this] {
        showInternetAlert_ = true;
        if (internetAlert_) internetAlert_->setVisible(true);
    });
    creator::listenOnce(*this, kClearLocalTimersAndListeners, [this] { player_.reset(); });
}

void ImagesRow::loadImages() {
    if (page().isVideo()) return;
    page().pictures().fetch({*this, [this] {
                                 hasLoadedImages_ = true;
                                 // Before the first render there is no group to fill; render()
                                 // then finds hasLoadedImages_ set.
                                 if (images_) showSlides();
                             }});
}

void ImagesRow::render(RowView& view) {
    // This has to come first, because the player, the slides and the loading display are all put
    // into images_.
    images_ = page().header().addPictures(view);
    if (page().isVideo()) {
        showPlayer(view);
    } else if (hasLoadedImages_) {
        showSlides();
    } else {
        showLoading();
    }

    auto& strip = view.add<Rect>(0, picturesBox().height(), width(), StretchingHeader::kDotsHeight);
    passTouchesToList(strip);
    // Starting from imageInView_ keeps the dots in step with the slideshow, which also opens at
    // that slide.
    dots_ = view.add<SlideDots>(*page().pictures().slides(), imageInView_);
    dots_->setY(strip.centerY() + 1.5);
}

// The same player serves every view of the row, so the video plays on while it is scrolled out of sight.
void ImagesRow::showPlayer(RowView& view) {
    // No player is made or attached once the page's visit is over.
    if (!page().visit().isAlive()) return;
    // The address is loaded only when the player is created. Later renders just move the running
    // player into the new group, as loading again would restart the video.
    if (!player_) {
        player_ = view.add<WebView>(picturesBox());
        player_->load(playerAddress(*page().record().video));
    }
    view.holdNativeObject(*player_);
    images_->insert(*player_);
    player_->place(At::topCenter(screenWidth() / 2, 0));
}

void ImagesRow::showLoading() {
    const QPointF center = images_->add<Rect>(picturesBox(), white(80)).bounds().center();
    // One time in four.
    if (randomBetween(1, 4) == 1) hauntWithCreeper(*images_);
    creator::makeSprite(*images_, center.x(), center.y());
    internetAlert_ = images_->add<Text>(At::topCenter(center.x(), center.y() + 20),
                                        "(Make sure you have an internet connection)", Font::light(10), white(204));
    // A row drawn again after the ten seconds shows the hint at once.
    internetAlert_->setVisible(showInternetAlert_);
}

void ImagesRow::showSlides() {
    const auto noteViewing = [this](const ViewingImage& event) {
        imageInView_ = event.image;
        if (dots_) dots_->light(imageInView_);
    };
    // Takes away the grey box, the spinner and the hint before the slides are added.
    images_->removeChildren();
    images_->add<SlideView>(SlideViewOptions{.images = page().pictures().slides(),
                                             .startIndex = imageInView_,
                                             .item = slideItemOf(page().upload()),
                                             .row = *this,
                                             .fadeIn = std::exchange(animSlideView_, false),
                                             .useMask = true,
                                             .openOnTap = true,
                                             .onViewingImage = {*this, noteViewing}});
}

}  // namespace tollundra::uploadpage
