/*
 * Shows a panel over a darkened screen and turns touches into a colour. The hue is kept in hue_,
 * saturation and brightness only in the cursor's position; pick combines them into color_ and the
 * swatch. Everything on the panel is placed around the middle of the square, in multiples of
 * side_. The constructor draws it all before it slides the panel in, and close reports the colour
 * and removes the picker after the slide out.
 */
#include "framework/controls/colorpicker.h"

#include "core/transitions.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace tollundra {
namespace {

constexpr QColor kPanelGray = gray(216);
constexpr int kHueSegments = 6;
constexpr Millis kSlideTime = 600ms;

// The bar runs against the colour wheel: red at the top, then magenta, blue, cyan, green, yellow, and red again.
QColor hueAt(double position) { return QColor::fromHsvF(static_cast<float>(std::fmod(1 - position, 1)), 1, 1); }
// The reverse of hueAt: green has the hue 1/3 and so the position 2/3. Greys have no hue and Qt
// gives -1 for them, so they land at the top with red.
double positionOfHue(QColor color) { return color.hsvHueF() > 0 ? 1 - color.hsvHueF() : 0; }

void consumeTaps(
    DisplayObject& object, std::function<void()> action = [] {}) {
    object.onTap(object, [action = std::move(action)](const Touch&) {
        action();
        return true;
    });
}

class ColorPicker : public Group {
public:
    ColorPicker(Callback<void(QColor)> onPicked, QColor color)
        : onPicked_(std::move(onPicked)),
          color_(color),
          back_(add<Rect>(screenRect(), black(155))),
          front_(add<Group>()) {
        consumeTaps(back_, [this] { close(); });
        back_.swallowTouches();
        drawPanel();
        drawSquare();
        drawHueBar();
        drawSwatch();

        // Marker, hue and cursor are set without a call to pick, which would work the colour out
        // again and could round it. So color_ stays exactly as given.
        moveMarker(positionOfHue(color));
        setHue(positionOfHue(color));
        // Full saturation and brightness put the cursor in the top right corner; black lies along
        // the lower edge.
        cursor_->moveTo((color.hsvSaturationF() - 0.5) * side_, (0.5 - color.valueF()) * side_);

        front_.place(At::center(screenWidth() / 2, screenHeight() / 2));
        transitions::from(back_, {.time = kSlideTime, .ease = Ease::OutExpo, .alpha = 0});
        transitions::from(front_, belowScreen(), BlockTouch::Yes);
    }

private:
    void drawPanel() {
        auto& panel = front_.add<RoundedRect>(At::center(0.075 * side_, 0.075 * side_), 1.75 * side_, 1.65 * side_,
                                              side_ / 5, kPanelGray);
        // A tap on the panel must not reach the backdrop, where it would close the picker.
        consumeTaps(panel);
        panel.swallowTouches();
    }

    void drawSquare() {
        square_ = front_.add<Rect>(At::center(0, 0), side_, side_);
        // The same as multiplying by a gradient from white to black.
        front_.add<Rect>(At::center(0, 0), side_, side_).setGradient({kTransparent, kBlack});
        cursor_ = front_.add<Circle>(0, 0, side_ / 30, kTransparent);
        cursor_->setStroke(side_ / 80, kPanelGray);
        follow(*square_, [this](const Touch& touch, QPointF point) {
            // When the finger lifts, the cursor stays at the last step's point and the colour is
            // taken from there.
            if (!touch.isOver()) cursor_->moveTo(point.x(), point.y());
            pick();
        });
    }

    void drawHueBar() {
        const double middle = 0.65 * side_;
        auto& bar = front_.add<Group>();
        // Six segments are enough: between two neighbouring pure hues, such as red and magenta,
        // only one channel changes, so a plain gradient gives the hues between them.
        for (int segment = 0; segment < kHueSegments; ++segment) {
            // The 1.0 keeps this from being an integer division, which would give 0 for each
            // segment.
            const double from = 1.0 * segment / kHueSegments;
            bar.add<Rect>(At::topCenter(middle, (from - 0.5) * side_), 0.15 * side_, side_ / kHueSegments)
                .setGradient({hueAt(from), hueAt((segment + 1.0) / kHueSegments)});
        }
        marker_ = front_.add<Rect>(At::center(middle, 0), 0.16 * side_, 0.03 * side_, white(127));
        marker_->setStroke(side_ / 80, kWhite);
        follow(bar, [this](const Touch& touch, QPointF point) {
            const double position = point.y() / side_ + 0.5;
            moveMarker(position);
            if (touch.isOver()) return;
            // At the very bottom, position 1, the hue of the step before is kept.
            if (position < 1) setHue(position);
            pick();
        });
    }

    void drawSwatch() {
        swatch_ = front_.add<Rect>(-0.5 * side_, 0.55 * side_, 50, 25, color_);
        consumeTaps(*swatch_, [this] { close(); });
    }

    // Reports each step of a touch that began on the area, with its point held within the square's extent.
    void follow(DisplayObject& area, std::function<void(const Touch&, QPointF)> step) {
        area.onTouch(*this, [this, &area, step = std::move(step)](const Touch& touch) {
            if (touch.began()) area.takeTouchFocus();
            if (!area.hasTouchFocus()) return true;
            // Measured in the panel's own coordinates, where the square reaches from -half to
            // half. A finger that strays outside keeps picking along the edge.
            const QPointF point = front_.fromScreen(touch.position());
            const double half = side_ / 2;
            step(touch, {std::clamp(point.x(), -half, half), std::clamp(point.y(), -half, half)});
            return true;
        });
    }

    void moveMarker(double position) {
        // Holds the marker inside the bar: at position 0 its upper edge, not its middle, meets the
        // bar's top.
        const double reach = (side_ - marker_->height()) / 2;
        marker_->setY(std::clamp((position - 0.5) * side_, -reach, reach));
    }

    void setHue(double position) {
        hue_ = hueAt(position);
        square_->setGradient({kWhite, hue_, Gradient::Direction::Right});
    }

    // Each channel goes from the hue towards white as saturation falls, and is then darkened by
    // the value. With pure red and the cursor in the middle, both are 0.5: red is 255 * 0.5 = 127,
    // green and blue are 255 * 0.5 * 0.5 = 63, rounded down.
    void pick() {
        const double saturation = cursor_->x() / side_ + 0.5;
        const double value = 0.5 - cursor_->y() / side_;
        const auto mix = [&](double hue) { return static_cast<int>(255 * value * (1 - saturation * (1 - hue))); };
        color_ = QColor(mix(hue_.redF()), mix(hue_.greenF()), mix(hue_.blueF()), color_.alpha());
        swatch_->setFill(color_);
    }

    Tween belowScreen() const {
        // height() is that of the whole picker with its backdrop, not of the panel alone, so the
        // panel ends up well below the screen.
        return {.time = kSlideTime, .ease = Ease::OutExpo, .y = screenHeight() + height() / 2};
    }

    void close() {
        transitions::to(back_, {.time = kSlideTime, .ease = Ease::OutExpo, .alpha = 0});
        transitions::to(front_, belowScreen(), BlockTouch::Yes, {*this, [this] { remove(); }});
        // The colour is reported at once, while the panel is still sliding out.
        onPicked_(color_);
    }

    // Set here and declared first, so it is ready before the constructor's body draws with it.
    const double side_ = 0.4 * std::min(screenWidth(), screenHeight());
    Callback<void(QColor)> onPicked_;
    QColor color_;
    QColor hue_;
    Rect& back_;
    Group& front_;
    Ref<Rect> square_;
    Ref<Rect> cursor_;
    Ref<Rect> marker_;
    Ref<Rect> swatch_;
};

}  // namespace

void colorpicker::show(Callback<void(QColor)> onPicked, QColor color) {
    stage().add<ColorPicker>(std::move(onPicked), color);
}

}  // namespace tollundra
