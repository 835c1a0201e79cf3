// Skins that stretch to any size because they are cut into corners, edges and a centre.
#pragma once

#include <QColor>
#include <QString>
#include <map>

#include "platform/display/group.h"

namespace tollundra {

// The shipped files are `filename` + 1 to `slices` + ".png".
struct SliceSheet {
    QString filename;
    // 3: left end, right end, middle. 4: the corners. 8: the edges too. 9: the centre too.
    int slices = 9;
    double width = 0;  // of a corner or end piece
    double height = 0;
    std::optional<QColor> fillColor;  // Covers what lies between the pieces. Unused with 9 slices.
};

enum class Slice {
    Left,
    Right,
    Mid,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    MidTop,
    MidLeft,
    MidBottom,
    MidRight,
    MidCenter,
    MidVertical,
    MidHorizontal,
    FillRect,  // Transparent and on top, so that the whole area takes touches.
};

// Its origin is its top-left corner.
class SlicedImage : public Group {
public:
    SlicedImage(const SliceSheet& sheet, double resWidth, double resHeight);

    // For animating a single piece, which the sheet must have. Pieces are anchored at their centres.
    DisplayObject& piece(Slice slice) const { return *imgs_.at(slice); }

private:
    void addImages(const SliceSheet& sheet, QSizeF size);
    void addFill(const SliceSheet& sheet, QSizeF size);

    std::map<Slice, Ref<DisplayObject>> imgs_;
};

namespace creator {

inline SlicedImage& makeImageFromSlices(Group& parent, const SliceSheet& sheet, double resWidth, double resHeight) {
    return parent.add<SlicedImage>(sheet, resWidth, resHeight);
}

}  // namespace creator
}  // namespace tollundra
