// The five stars that show an upload's average and take the viewer's own rating, with the two lines under them.
#pragma once

#include <array>

#include "platform/display/group.h"

namespace tollundra::uploadpage {

class UploadPage;

// Outlives its drawings, as a member of the row that shows it.
class RatingPanel : public Lifetime {
public:
    explicit RatingPanel(UploadPage& page) : page_(page) {}

    // In the top right corner.
    void draw(Group& row);
    // The rating that the viewer gave on an earlier visit, if any.
    void setOwnRating(std::optional<int> stars);

private:
    static constexpr int kStars = 5;

    void drawStar(Group& row, int number);
    void drawTexts();
    void rate(int stars);
    void lightUpTo(int stars);
    void noteRating(int stars);
    void noteRefusal();

    UploadPage& page_;
    std::optional<int> rating_;
    int ratingStars_ = 0;  // Only a rating given on this visit lights stars.
    bool isWaiting_ = true;
    bool hasRated_ = false;
    std::array<Ref<DisplayObject>, kStars> violetStars_;
    Ref<Group> texts_;
    Lifetime lighting_;
};

}  // namespace tollundra::uploadpage
