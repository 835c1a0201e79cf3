// An upload's rating and counts, as the rows of its lists show them on a dark ground.
#pragma once

#include "core/records/upload_record.h"
#include "platform/display/group.h"

namespace tollundra::uploads {

// Five grey stars, 59 x 10, gilded up to `average` in half stars. Its origin is its left centre.
class StarStrip : public Group {
public:
    explicit StarStrip(double average);
};

// The stars and the numbers of ratings, favourites and views in one line. Its origin is its left centre.
class CountersLine : public Group {
public:
    explicit CountersLine(const UploadRecord& upload);

    // Appends the marks for a moderator's flag and for videos, where they apply.
    void addMarks(const UploadRecord& upload);

private:
    void addCount(double gap, int count, QColor color);
    DisplayObject& addIcon(double gap, const QString& image, double side);
};

}  // namespace tollundra::uploads
