// A view whose content is dragged along one axis at a time, coasts, and springs back at its ends.
#pragma once

#include "core/transitions.h"
#include "framework/widgets/scroll_bar.h"
#include "framework/widgets/scroll_event.h"
#include "framework/widgets/scroll_physics.h"

namespace tollundra {

struct ScrollViewOptions {
    double left = 0;
    double top = 0;
    std::optional<double> width;  // By default the view takes the rest of the screen.
    std::optional<double> height;
    std::optional<double> scrollWidth;  // The least size of the content; by default that of the view.
    std::optional<double> scrollHeight;

    QColor bgColor = kWhite;   // A transparent background takes touches all the same.
    std::optional<Mask> mask;  // Centred on the view. Without one the content shows beyond the view,
    bool clipped = false;      // unless this cuts it at the view's edges.

    double topPadding = 0;
    double bottomPadding = 0;  // Room past the end of the content, below it. Positive, as are all four.
    double leftPadding = 0;
    double rightPadding = 0;           // Room past the content's right edge.
    std::optional<double> upperLimit;  // Each replaces the limit that follows from the content's size.
    std::optional<double> lowerLimit;
    std::optional<double> leftLimit;
    std::optional<double> rightLimit;

    bool verticalScrollDisabled = false;
    bool horizontalScrollDisabled = false;
    bool alwaysScrollable = false;  // Moves sideways even when the content is no wider than the view.
    double friction = kScrollFriction;
    bool hideScrollBar = false;
    QColor scrollBarColor = black(128);
};

// Placed by its options. What scrolls goes into content(): `page.content().add<Text>(...)`.
class ScrollView : public Group {
public:
    static constexpr Millis kMoveToBoundsAnimTime = 220ms;
    static constexpr Ease kMoveToBoundsEase = Ease::OutQuad;

    explicit ScrollView(ScrollViewOptions options = {}) : ScrollView(std::move(options), false) {}

    Group& content() const { return content_; }
    // In front of the content, and does not scroll.
    Group& fixed() const { return fixed_; }
    Rect& bg() const { return bg_; }
    // The view's rectangle in its parent, as it was made. (Its bounds include whatever has scrolled out of it.)
    const QRectF& frame() const { return frame_; }

    Handle onScroll(Owner owner, std::function<void(const ScrollEvent&)> listener);

    // The content's offset, which falls as the user scrolls down or to the right.
    double getContentPosition() const { return content_.y(); }
    double contentX() const { return content_.x(); }
    virtual double contentHeight() const { return content_.height(); }
    ScrollLimits verticalLimits() const;
    ScrollLimits horizontalLimits() const;

    // A change of padding counts from the next touch on.
    double topPadding() const { return options_.topPadding; }
    void setTopPadding(double padding) { options_.topPadding = padding; }
    double bottomPadding() const { return options_.bottomPadding; }
    void setBottomPadding(double padding) { options_.bottomPadding = padding; }
    void setVerticalScrollDisabled(bool disabled) { options_.verticalScrollDisabled = disabled; }

    // Begins a scroll with a touch that something else held so far. See also handToList.
    void takeFocus(Touch touch);

    // These moves ignore the limits, and a touch cancels them. One with a `y` alone blocks touches while it runs.
    void scrollToPosition(std::optional<double> x, std::optional<double> y, Millis time = 500ms,
                          Callback<void()> onComplete = {});
    void scrollToTop(Millis time = 500ms, Callback<void()> onComplete = {});  // To 0, whatever the padding.
    virtual void scrollToBottom(Millis time = 500ms, Callback<void()> onComplete = {});
    void scrollToLeft(Millis time = 500ms, Callback<void()> onComplete = {});
    void scrollToRight(Millis time = 500ms, Callback<void()> onComplete = {});
    // What a tap on the toolbar does: back to the top padding.
    virtual void scrollToRest(Millis time) { scrollToPosition(0, topPadding(), time); }

    // Moves the fixed layer and the background's upper edge to `y`, into the room a collapsing toolbar has left.
    virtual void extendTopTo(double y);

protected:
    // A virtualised view scrolls only vertically, and leaves BeganScroll and EndedScroll of a touch to its subclass.
    ScrollView(ScrollViewOptions options, bool isVirtualized);

    virtual void report(const ScrollEvent& event) { listeners_.notify(event); }
    virtual bool followsFinger() const { return true; }

    Group& rowLayer() const { return rowLayer_; }
    ScrollMotion& motion() { return motion_; }
    bool isFingerDown() const { return fingerDown_; }
    bool isAnimating() const { return animation_.isActive(); }
    void animateContent(const Tween& tween, BlockTouch blockTouch, Callback<void()> onComplete);
    void cancelAnimation();

private:
    enum class Axis { Vertical, Horizontal };

    struct WheelGlide {
        Handle frames;
        double remaining = 0;
        Millis lastTurn{};
        std::optional<ScrollEnd> reportedEnd;
    };

    using Group::add;
    using Group::insert;

    void handleTouch(const Touch& touch);
    void beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    void chooseAxis(const Touch& touch);
    void stopMoving();

    void runFrame();
    void coast();
    void comeToRest();
    void bounceIfOutside();
    void finishBounce();
    void reportEndOfScroll();

    bool turnWheel(const Wheel& wheel);
    void beginGlide(Axis axis, QPointF pointerPosition);
    void glide();
    void endGlide();

    void showScrollBar();
    void hideScrollBar();

    bool isHorizontal() const { return axis_ == Axis::Horizontal; }
    double position() const { return isHorizontal() ? content_.x() : content_.y(); }
    void setPosition(double position);
    ScrollEvent::Type limitEvent(ScrollEnd side) const;
    Touch touchAtStart() const;

    ScrollViewOptions options_;
    bool isVirtualized_;
    QRectF frame_;
    Rect& bg_;
    Group& content_;
    Group& rowLayer_;
    Group& fixed_;
    ScrollBar scrollBar_;
    Listeners<void(const ScrollEvent&)> listeners_;

    ScrollMotion motion_;
    ScrollLimits touchLimitsX_;
    ScrollLimits touchLimitsY_;
    std::optional<Axis> axis_;
    QPointF touchStart_;
    QPointF lastFinger_;
    bool fingerDown_ = false;
    bool hasScrolled_ = false;
    Handle frames_;
    Transition animation_;
    Handle barFollowing_;
    WheelGlide glide_;
};

}  // namespace tollundra
