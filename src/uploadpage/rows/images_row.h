// The slideshow of the upload's pictures with its dots, or the player of a video.
#pragma once

#include "framework/pictures/slide_dots.h"
#include "platform/native/web_view.h"
#include "uploadpage/rows/page_row.h"

namespace tollundra::uploadpage {

class ImagesRow final : public PageRow {
public:
    explicit ImagesRow(UploadPage& page);

    void loadImages();
    // The slide that shows, counted from 0.
    int imageInView() const { return imageInView_; }

private:
    void render(RowView& view) override;
    void showPlayer(RowView& view);
    void showLoading();
    void showSlides();

    int imageInView_ = 0;
    bool hasLoadedImages_ = false;
    bool animSlideView_ = true;
    bool showInternetAlert_ = false;
    Ref<Group> images_;
    Ref<DisplayObject> internetAlert_;
    Ref<SlideDots> dots_;
    Scoped<WebView> player_;
};

}  // namespace tollundra::uploadpage
