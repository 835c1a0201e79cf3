// A horizontal slider whose value is a whole number from 0 to 100.
#pragma once

#include <variant>

#include "platform/display/color.h"
#include "platform/display/group.h"

namespace tollundra {

struct DrawnTrack {
    double cornerRadius = 5;
    QColor fillColor{0, 100, 230};
    QColor bgFill = gray(225);
    QColor bgStroke = gray(102);
};
struct ImageTrack {
    QString background;
    QString fillImage;
};
struct DrawnHandle {
    QColor color = gray(189);
    QColor stroke = gray(143);
};
struct ImageHandle {
    QString image;
    QSizeF size;
};

struct SliderOptions {
    double left = 0;
    double top = 0;
    double width = 200;
    double height = 10;
    std::variant<DrawnTrack, ImageTrack> track;
    std::variant<DrawnHandle, ImageHandle> handle;
    double leftWidth = 16;  // Half of it is the margin of the handle's travel at each end.
    double fillWidth = 2;
    int value = 50;
    Callback<void(int)> listener;  // Hears every step of a touch, also one that leaves the value as it is.
};

class Slider : public Group {
public:
    explicit Slider(const SliderOptions& options);

    int value() const { return value_; }
    // Rounds down and clamps. The listener does not hear of it.
    void setValue(double value);

private:
    void drawTrack(const SliderOptions& options);
    void drawHandle(const SliderOptions& options);
    bool follow(const Touch& touch);

    double min_;
    double max_;
    int value_ = 0;
    Callback<void(int)> listener_;
    Ref<DisplayObject> fill_;
    Ref<DisplayObject> handle_;
};

}  // namespace tollundra
