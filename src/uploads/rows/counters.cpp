/*
 * Lays out an upload's rating and counts from left to right. Each piece is placed at the line's
 * present width plus a gap, so the order of the calls is the order on screen. Marks added later
 * continue from where the views end.
 */
#include "uploads/rows/counters.h"

#include "platform/display/image.h"
#include "platform/display/text.h"

namespace tollundra::uploads {
namespace {

constexpr int kMostStars = 5;
constexpr double kStarSide = 10;
// The fifth star starts at 47 and ends at 57, inside the grey strip's 59.
constexpr double kStarPitch = 11.75;

constexpr QColor kVotesColor{255, 190, 99};
constexpr QColor kFavoritedColor{255, 166, 166};
constexpr QColor kViewsColor = white(235);

}  // namespace

StarStrip::StarStrip(double average) {
    add<Image>(At::centerLeft(0, 0), "graystar-5inarow.png", 59, kStarSide);
    // An average of 3.5 gives three full stars, then a half one because 3.5 is below 4, and stops
    // before the fifth. At 0 only the grey strip remains.
    for (int star = 0; star < kMostStars && star < average; ++star) {
        const QString image = average < star + 1 ? "star-half.png" : "star.png";
        add<Image>(At::centerLeft(star * kStarPitch, 0), image, kStarSide, kStarSide);
    }
}

CountersLine::CountersLine(const UploadRecord& upload) {
    add<StarStrip>(upload.halfStarAverage());
    addCount(1, upload.votes, kVotesColor);
    addIcon(2, "heart-small.png", 8);
    addCount(3, upload.favorited, kFavoritedColor);
    addIcon(2, "viewsIcon-white.png", 10);
    addCount(3, upload.views, kViewsColor);
}

void CountersLine::addMarks(const UploadRecord& upload) {
    if (upload.flagged) addIcon(2, "flagged-small.png", 9);
    // The gap is 3 after a flag and 2 straight after the views.
    if (!upload.videos.isEmpty()) addIcon(upload.flagged ? 3 : 2, "video-on.png", 11).setAlpha(0.9);
}

void CountersLine::addCount(double gap, int count, QColor color) {
    add<Text>(At::centerLeft(width() + gap, 0), QString::number(count), Font::light(9), color);
}

DisplayObject& CountersLine::addIcon(double gap, const QString& image, double side) {
    return add<Image>(At::centerLeft(width() + gap, 0), image, side, side);
}

}  // namespace tollundra::uploads
