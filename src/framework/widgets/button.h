// The app's button: two skins and a label. It follows only touches that begin on it, and consumes every touch.
#pragma once

#include "core/display/sliced_image.h"
#include "framework/widgets/hand_over.h"
#include "platform/display/text.h"
#include "platform/files.h"

namespace tollundra {

struct ButtonSheet {
    SliceSheet rest;
    SliceSheet over;
};

// The skin is the first one given of `sheet`, `images` and `rest`; with none of them it is a plain rectangle.
struct ButtonOptions {
    std::optional<ButtonSheet> sheet;
    QString images;  // "back" stands for "back.png" and "back-over.png".
    QString rest;    // A whole file name.
    QString over;    // By default the same as `rest`.
    Folder baseDir = Folder::Assets;
    double width = 0;  // Without a size, images keep their own and a rectangle is 124 x 42.
    double height = 0;
    std::optional<QColor> restColor;  // Tints an image or fills a rectangle.
    std::optional<QColor> overColor;
    QColor strokeColor = kBlack;  // Of a rectangle, whose stroke has no width until it is given one.

    QString label;
    Font font = Font::regular(14);
    QColor labelColor = kBlack;
    QColor labelOverColor = kWhite;
    double xOffset = 0;  // Of the label, from the centre.
    double yOffset = 0;

    HandOver handOver;  // `kInList` for a button in something that scrolls.
    Callback<void()> onPress;
    Callback<void(const Touch&)> onDrag;  // Every move, inside the button or not.
    Callback<void()> onRelease;           // The touch has ended inside the button.
};

// Its origin is its top-left corner.
class Button : public Group {
public:
    explicit Button(ButtonOptions options = {});
    // `add<Button>(At::topLeft(5, 15), "back", 50, 50, *this, [this] { goBack(); })`
    Button(const QString& images, double width, double height, Owner owner, std::function<void()> onRelease,
           HandOver handOver = {});

    DisplayObject& rest() const { return rest_; }
    DisplayObject& over() const { return over_; }
    Text& label() const { return label_; }

    const QString& getLabel() const { return label_.text(); }
    void setLabel(const QString& text);
    // For image skins: shows another pair, named as by `images`, at the same size.
    void setImages(const QString& images);
    void setOnRelease(Callback<void()> onRelease) { options_.onRelease = std::move(onRelease); }

    // A disabled button keeps its look, and lets touches through.
    void disableTouch();
    void enableTouch();
    bool isTouchEnabled() const { return touchListener_.isActive(); }

private:
    void handleTouch(const Touch& touch);
    void showPressed(bool pressed);
    void centerLabelOn(QPointF center);

    ButtonOptions options_;
    DisplayObject& rest_;
    DisplayObject& over_;
    Text& label_;
    Handle touchListener_;
};

}  // namespace tollundra
