/*
 * Fetches an upload's pictures and shows them as a slideshow once every one has settled, whether
 * it arrived or not. showIn may be called again for each drawing of the row: the sources and the
 * image list are kept, and only the spinner and slideshow are made anew. From then on each move of
 * the slideshow restarts the timer that rotates it.
 */
#include "uploads/rows/upload_slides.h"

#include "core/globals.h"
#include "core/network/resized_picture.h"
#include "core/records/upload_images.h"
#include "platform/net/http.h"
#include "platform/random.h"
#include "platform/time/timers.h"
#include "uploads/sections.h"

namespace tollundra::uploads {

std::vector<SlidePicture> slidePictures(const UploadRecord& upload) {
    std::vector<SlidePicture> pictures;
    const auto add = [&](int number, const QString& address) {
        // The original address must stay last, because settle takes the full-size file from there.
        pictures.push_back({.file = imageFile(upload, number),
                            .addresses = {resizedPictureUrl(address, globals().slideViewSize), address},
                            .fullSize = imageFile(upload, number, ImageSize::Full)});
    };
    // Site pictures are numbered from 1, which leaves 0 for the portrait: a skin with 2 pictures
    // gives 0, 1 and 2.
    if (upload.category == category::kSkins) add(0, thumbnailUrl(upload));
    for (int number = 1; number <= upload.pictures; ++number) add(number, imageUrl(upload, number));
    return pictures;
}

UploadSlides::UploadSlides(TableRow& row, std::shared_ptr<UploadRecord> upload, std::vector<SlidePicture> pictures)
    : row_(row), upload_(std::move(upload)), pictures_(std::move(pictures)) {
    // Keeps at least one entry, so there is a file to show. It has no addresses and no full size,
    // so settle never reads the last of an empty list.
    if (pictures_.empty()) pictures_.push_back({.file = noImageFile()});
}

void UploadSlides::showIn(Group& layer, SlidesLook look) {
    layer_ = layer;
    look_ = std::move(look);
    // Cleared because showIfComplete builds nothing while a slideshow is set.
    slideshow_ = {};
    spinner_ = creator::makeSprite(layer, look_.size.width() / 2, look_.size.height() / 2, look_.spinner);
    spinner_->setAlpha(look_.spinnerAlpha);

    if (sources_.empty()) fetchAll();
    showIfComplete();
}

void UploadSlides::fetchAll() {
    for (const SlidePicture& picture : pictures_) {
        // Whether the file is new must be noted before the fetch, which may create it. The
        // reference to the picture holds because pictures_ does not change after construction.
        const auto onSettled = [this, &picture, isNew = !picture.file.exists()] { settle(picture, isNew); };
        // A deque leaves its earlier elements in place as it grows, so a source already fetching
        // is not moved.
        sources_.emplace_back(picture.file, picture.addresses).fetch({*this, onSettled});
    }
}

void UploadSlides::settle(const SlidePicture& picture, bool wasDownloaded) {
    if (picture.fullSize && wasDownloaded) download(*this, picture.addresses.last(), *picture.fullSize, [](bool) {});
    showIfComplete();
}

std::vector<SlideImage> UploadSlides::arrivedImages() const {
    std::vector<SlideImage> images;
    for (size_t i = 0; i < pictures_.size(); ++i) {
        images.push_back({.path = pictures_[i].file,
                          .fpath = pictures_[i].fullSize.value_or(pictures_[i].file),
                          .hasImage = sources_[i].hasImage(),
                          .hasDownloaded = true});
    }
    return images;
}

void UploadSlides::showIfComplete() {
    const auto settled = std::ranges::count_if(sources_, &PictureSource::isSettled);
    // Measured against the number of pictures, not of sources, so a reply during fetchAll cannot
    // pass for the last one.
    if (settled < count() || !layer_ || slideshow_) return;

    if (!images_) images_ = std::make_shared<std::vector<SlideImage>>(arrivedImages());
    dispose(spinner_);
    slideshow_ = layer_->add<SlideView>(SlideViewOptions{
        .images = images_,
        .startIndex = upload_->imageInView,
        .item = slideItemOf(*upload_),
        .row = row_,
        .size = look_.size,
        .fadeIn = std::exchange(upload_->animSlideView, false),
        .useMask = look_.useMask,
        .onViewingImage = {*this, [this](const ViewingImage& event) { noteViewing(event); }},
        .onMoved = {*this, [this] { scheduleRotation(); }},
    });
    scheduleRotation();
}

void UploadSlides::noteViewing(const ViewingImage& event) {
    upload_->imageInView = event.image;
    look_.onViewingImage(event);
}

void UploadSlides::scheduleRotation() {
    // Cancelling first leaves one timer at most, though both a move and the timer itself call
    // this.
    rotation_.cancel();
    if (!look_.rotates || pictures_.size() < 2 || !slideshow_) return;
    // The wait is between 2.5 and 3 seconds, drawn afresh each time, so neighbouring rows do not
    // change in step.
    rotation_ = after(*slideshow_, 2500ms + randomBetween(0, 500) * 1ms, [this] {
        slideshow_->rotate();
        scheduleRotation();
    });
}

}  // namespace tollundra::uploads
