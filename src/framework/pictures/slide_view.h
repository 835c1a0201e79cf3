// A slideshow for a row of a list: one picture in view at a time, swiped sideways, loaded when it comes near.
#pragma once

#include <map>

#include "core/app_events.h"
#include "framework/pictures/missing_images_mail.h"
#include "framework/pictures/slide_image.h"
#include "framework/widgets/table_row.h"

namespace tollundra {

struct ViewingImage {
    enum class Direction { Previous, Same, Next };

    int image;  // Counted from 0.
    Ref<TableRow> row;
    Direction direction;
};

// Every slideshow raises these; the callbacks of its options hear only their own slideshow.
inline const AppEvent<ViewingImage> kViewingImage{"viewingImage"};
inline const AppEvent<Ref<TableRow>> kHasMovedSlideShow{"hasMovedSlideShow"};

struct SlideViewOptions {
    std::shared_ptr<std::vector<SlideImage>> images;
    int startIndex = 0;
    SlideItem item;
    Ref<TableRow> row;
    std::optional<QSizeF> size;  // By default the globals' `slideViewSize`.
    bool fadeIn = false;
    bool useMask = false;
    bool openOnTap = false;  // A tap opens the picture or its video, instead of counting as a tap on the row.

    Callback<void(const ViewingImage&)> onViewingImage;
    Callback<void()> onMoved;  // Every step of a sideways drag.
};

// Its box hangs from y = 0, centred on the screen's centre line. A vertical drag scrolls the list that it lies in.
class SlideView : public Group {
public:
    explicit SlideView(SlideViewOptions options);

    int currentImage() const { return current_; }
    // Whether a finger is dragging the strip.
    bool isSliding() const { return isSliding_; }

    void jumpToImage(int index, bool animated = false);
    // One turn of an automatic rotation: cross-fades to any other picture, chosen by chance. Does nothing when that
    // one has not arrived, or during a drag.
    void rotate();
    // Takes no more touches.
    void cleanUp() { touchListener_.cancel(); }

private:
    struct Slide {
        Ref<Group> group;
        Ref<DisplayObject> theImg;
    };

    int count() const { return static_cast<int>(options_.images->size()); }
    bool hasEntry(int index) const { return index >= 0 && index < count(); }
    SlideImage& entry(int index) const { return options_.images->at(index); }

    void load(int index);
    void loadNeighbours();
    void spreadOut();
    void showOnlyCurrent();
    void glideHome();
    void addReportButton();

    bool handleTouch(const Touch& touch);
    void follow(const Touch& touch);
    void settle(double distance, double threshold);
    void tap();

    SlideViewOptions options_;
    QRectF box_;
    Group& imagesGroup_;
    Rect& touchArea_;
    Handle touchListener_;
    std::map<int, Slide> slides_;
    std::vector<int> missing_;
    int current_;
    bool isSliding_ = false;
    bool isSpread_ = false;
    double lastX_ = 0;
    Handle glide_;
    Handle crossFade_;
};

}  // namespace tollundra
