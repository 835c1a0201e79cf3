/*
 * Assembles a skin of the wanted size from the numbered files of a sheet. layOut() gives each
 * piece its place, addImages() loads the files in that order, and addFill() then covers the gaps.
 * The constructor adds the touch rectangle last, which puts it on top. Each step records its
 * objects in imgs_, where piece() finds them.
 */
#include "core/display/sliced_image.h"

#include "platform/display/image.h"
#include "platform/display/shapes.h"

namespace tollundra {
namespace {

struct Piece {
    Slice slice;
    QRectF area;
};

// The area inside the corners. For 100 x 40 with corners of 20 x 15 it is 60 x 10 at (20, 15); a
// width of 30 gives 0, not -10.
QRectF between(const SliceSheet& sheet, QSizeF size) {
    return {sheet.width, sheet.height, std::max(size.width() - 2 * sheet.width, 0.0),
            std::max(size.height() - 2 * sheet.height, 0.0)};
}

// In the order of the files' numbers.
std::vector<Piece> layOut(const SliceSheet& sheet, QSizeF size) {
    const double w = sheet.width;
    const double h = sheet.height;
    const double right = size.width() - w;
    const double bottom = size.height() - h;
    const QRectF inner = between(sheet, size);
    // The middle comes last because its file has the highest number. All three pieces keep the
    // sheet's height, whatever the size asks for.
    if (sheet.slices == 3) {
        return {{Slice::Left, {0, 0, w, h}}, {Slice::Right, {right, 0, w, h}}, {Slice::Mid, {w, 0, inner.width(), h}}};
    }
    std::vector<Piece> pieces{{Slice::TopLeft, {0, 0, w, h}},
                              {Slice::TopRight, {right, 0, w, h}},
                              {Slice::BottomLeft, {0, bottom, w, h}},
                              {Slice::BottomRight, {right, bottom, w, h}},
                              {Slice::MidTop, {w, 0, inner.width(), h}},
                              {Slice::MidLeft, {0, h, w, inner.height()}},
                              {Slice::MidBottom, {w, bottom, inner.width(), h}},
                              {Slice::MidRight, {right, h, w, inner.height()}},
                              {Slice::MidCenter, inner}};
    // Cutting the list short works because of its order: 4 leaves the corners, 8 drops only the
    // centre.
    pieces.resize(sheet.slices);
    return pieces;
}

}  // namespace

SlicedImage::SlicedImage(const SliceSheet& sheet, double resWidth, double resHeight) {
    assert(sheet.slices == 3 || sheet.slices == 4 || sheet.slices == 8 || sheet.slices == 9);
    addImages(sheet, {resWidth, resHeight});
    if (sheet.fillColor) addFill(sheet, {resWidth, resHeight});

    auto& fillRect = add<Rect>(resWidth, resHeight, kTransparent);
    fillRect.setHitTestable(true);
    imgs_[Slice::FillRect] = fillRect;
}

void SlicedImage::addImages(const SliceSheet& sheet, QSizeF size) {
    int number = 0;
    for (const auto& [slice, area] : layOut(sheet, size)) {
        const QString name = sheet.filename + QString::number(++number) + ".png";
        imgs_[slice] = add<Image>(At::center(area.center().x(), area.center().y()), name, area.width(), area.height());
    }
}

void SlicedImage::addFill(const SliceSheet& sheet, QSizeF size) {
    const auto fill = [&](Slice slice, const QRectF& area) { imgs_[slice] = add<Rect>(area, *sheet.fillColor); };
    const QRectF inner = between(sheet, size);
    // The full height between the left and right pieces.
    const QRectF column(inner.left(), 0, inner.width(), size.height());
    if (sheet.slices == 3) {
        fill(Slice::Mid, column);
    } else if (sheet.slices == 4) {
        // Two bars form a cross that leaves only the corners free. They overlap in the middle,
        // where a translucent colour would be laid on twice.
        fill(Slice::MidVertical, column);
        fill(Slice::MidHorizontal, {0, inner.top(), size.width(), inner.height()});
    } else if (sheet.slices == 8) {
        fill(Slice::Mid, inner);
    }
}

}  // namespace tollundra
