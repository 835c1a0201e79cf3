// What hides parts of a display object: white shows, black hides, grey is partial.
#pragma once

#include <QImage>
#include <QRectF>
#include <optional>

namespace tollundra {

class File;

// Coordinates are local units about the mask's centre. Beyond a bitmap its edge pixels repeat, so a black frame hides
// everything outside and an open end shows that whole side.
class Mask {
public:
    // One pixel covers `scale` units. A file that is missing gives no mask.
    static std::optional<Mask> load(const File& file, double scale);
    static Mask fromPicture(const QImage& picture, double scale);
    static Mask rectangle(QSizeF size);

    Mask scaled(double factor) const;

    // Everything outside this rectangle is hidden.
    const QRectF& extent() const { return extent_; }
    // Whether everything inside the extent shows in full, so that a clip can stand in for the mask.
    bool isPlainRectangle() const { return coverage_.isNull(); }
    bool shows(QPointF point) const;

    // Multiplies the picture's pixels by the mask, which `toPicture` maps onto them.
    void applyTo(QImage& picture, const QTransform& toPicture) const;

private:
    QImage coverage_;
    QRectF extent_;
    double scale_ = 1;
};

}  // namespace tollundra
