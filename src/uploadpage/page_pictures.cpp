/*
 * Lines up the slides and their downloads, then fetches them in two stages. The constructor adds a
 * skin's portrait first, then the numbered pictures, then the video stills; `add` appends to
 * `slides_` and `downloads_` together, so one index serves both. In `fetch`, the settling of a
 * picture's shown size starts its full size, and the two `are...` methods check one stage each.
 */
#include "uploadpage/page_pictures.h"

#include "core/globals.h"
#include "core/network/resized_picture.h"
#include "core/records/upload_images.h"
#include "uploads/sections.h"

namespace tollundra::uploadpage {

// `address` is declared first in the struct and so is ready for the two sources that read it. The
// shown size has the full picture's address as its second source.
PagePictures::Download::Download(const SlideImage& slide, const QString& siteAddress)
    : address(siteAddress),
      shown(slide.path, {resizedPictureUrl(uncached(address), globals().slideViewSize), uncached(address)}),
      full(slide.fpath, {uncached(address)}) {}

PagePictures::PagePictures(const UploadPageRecord& record) {
    // A video gets no slides at all, which `fetch` has to allow for.
    if (record.video) return;
    const UploadRecord& upload = *record.upload;
    const auto picture = [&upload](int number) {
        return SlideImage{imageFile(upload, number), imageFile(upload, number, ImageSize::Full)};
    };

    if (upload.category == uploads::category::kSkins) add(picture(0), thumbnailUrl(upload));
    // With a skin of 3 pictures the portrait is slide 0, this becomes 1, and `uploadedFiles` looks
    // at slides 1 to 3. Without a portrait it is 0.
    firstUploaded_ = static_cast<int>(slides_->size());
    uploadedCount_ = upload.pictures;
    for (int number = 1; number <= upload.pictures; ++number) add(picture(number), imageUrl(upload, number));

    if (upload.status != UploadStatus::Featured) return;
    // Stills are numbered from 1 but `videos` is indexed from 0, hence the `number - 1` below.
    for (int number = 1; number <= upload.videos.size(); ++number) {
        add({videoStillFile(upload, number), videoStillFile(upload, number, ImageSize::Full),
             upload.videos[number - 1]},
            videoStillUrl(upload, number));
    }
}

void PagePictures::add(const SlideImage& slide, const QString& address) {
    slides_->push_back(slide);
    // A deque leaves its elements in place as it grows at the end; `fetch` hands out references to
    // them.
    downloads_.emplace_back(slide, address);
}

std::vector<File> PagePictures::uploadedFiles() const {
    std::vector<File> files;
    for (int slide = firstUploaded_; slide < firstUploaded_ + uploadedCount_; ++slide) {
        const File& file = slides_->at(slide).path;
        if (file != noImageFile() && file.exists()) files.push_back(file);
    }
    return files;
}

void PagePictures::fetch(Callback<void()> onShowable) {
    // Without downloads no callback would ever come, so the caller is told here.
    if (downloads_.empty()) onShowable();
    for (Download& download : downloads_) {
        download.shown.fetch({*this, [this, &download, onShowable] {
                                  download.full.fetch();
                                  if (areShowable()) onShowable();
                              }});
    }
}

bool PagePictures::areShowable() const {
    return std::ranges::all_of(downloads_, &PictureSource::isSettled, &Download::shown);
}

bool PagePictures::areInAtFullSize() const {
    return std::ranges::all_of(downloads_, &PictureSource::isSettled, &Download::full);
}

}  // namespace tollundra::uploadpage
