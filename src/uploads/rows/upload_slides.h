// An upload's pictures as a slideshow in a row of a list.
#pragma once

#include <deque>

#include "core/display/spinner.h"
#include "core/records/upload_record.h"
#include "framework/pictures/picture_source.h"
#include "framework/pictures/slide_view.h"

namespace tollundra::uploads {

struct SlidePicture {
    File file;
    QStringList addresses;         // Tried in turn.
    std::optional<File> fullSize;  // Fetched from the last address, once the picture as shown has been downloaded.
};

// The upload's pictures in the files that its own page uses: through the resizing proxy, or else from the site. As
// there, a skin's portrait comes first.
std::vector<SlidePicture> slidePictures(const UploadRecord& upload);

struct SlidesLook {
    QSizeF size;
    bool useMask = false;
    bool rotates = false;  // Changes picture by itself every few seconds.
    SpinnerOptions spinner;
    double spinnerAlpha = 0.5;
    Callback<void(const ViewingImage&)> onViewingImage;
};

// A member of the row, so that each picture is downloaded once however often the row is drawn. The picture in view is
// kept in the record, and so outlasts the screen.
class UploadSlides : public Lifetime {
public:
    UploadSlides(TableRow& row, std::shared_ptr<UploadRecord> upload, std::vector<SlidePicture> pictures);

    // Adds a spinner to `layer`, which gives way to the slideshow once no picture is outstanding.
    void showIn(Group& layer, SlidesLook look);

    int count() const { return static_cast<int>(pictures_.size()); }

private:
    void fetchAll();
    void settle(const SlidePicture& picture, bool wasDownloaded);
    void showIfComplete();
    std::vector<SlideImage> arrivedImages() const;
    void noteViewing(const ViewingImage& event);
    void scheduleRotation();

    TableRow& row_;
    std::shared_ptr<UploadRecord> upload_;
    std::vector<SlidePicture> pictures_;
    std::deque<PictureSource> sources_;
    // Outlasts the slideshow, which renames the file of a skin.
    std::shared_ptr<std::vector<SlideImage>> images_;

    SlidesLook look_;
    Ref<Group> layer_;
    Ref<DisplayObject> spinner_;
    Ref<SlideView> slideshow_;
    Handle rotation_;
};

}  // namespace tollundra::uploads
