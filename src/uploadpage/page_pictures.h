// The pictures of the page's slideshow: a skin's portrait, the upload's own, and the stills of its videos.
#pragma once

#include <deque>

#include "framework/pictures/picture_source.h"
#include "framework/pictures/slide_image.h"
#include "uploadpage/page_record.h"

namespace tollundra::uploadpage {

class PagePictures : public Lifetime {
public:
    explicit PagePictures(const UploadPageRecord& record);

    const std::shared_ptr<std::vector<SlideImage>>& slides() const { return slides_; }
    // Where the slide lies on the site.
    const QString& addressOf(int slide) const { return downloads_.at(slide).address; }
    // The files of the upload's own pictures, as far as they have arrived.
    std::vector<File> uploadedFiles() const;

    // Downloads each picture at the size shown, and then in full. `onShowable` runs once the former are all settled.
    void fetch(Callback<void()> onShowable);
    bool areShowable() const;
    bool areInAtFullSize() const;

private:
    struct Download {
        Download(const SlideImage& slide, const QString& siteAddress);

        QString address;
        PictureSource shown;
        PictureSource full;
    };

    void add(const SlideImage& slide, const QString& address);

    std::shared_ptr<std::vector<SlideImage>> slides_ = std::make_shared<std::vector<SlideImage>>();
    std::deque<Download> downloads_;
    int firstUploaded_ = 0;
    int uploadedCount_ = 0;
};

}  // namespace tollundra::uploadpage
