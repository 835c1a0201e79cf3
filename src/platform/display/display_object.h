// What every object on the display list has: a place, a look, a mask, touch listeners and a life.
#pragma once

#include <QTransform>
#include <optional>
#include <utility>

#include "platform/display/anchor.h"
#include "platform/display/mask.h"
#include "platform/input/touch.h"
#include "platform/listeners.h"

namespace tollundra {

class Group;
struct LayerCache;

class DisplayObject : public Mortal {
public:
    virtual ~DisplayObject();

    // Null while the constructor runs and after removal.
    Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    // Takes the object and its children off the display and marks them dead at once. Their memory is freed when the
    // current event has finished, so a handler may remove what it belongs to. Removing twice is harmless.
    void remove();
    Handle whenRemoved(Owner owner, std::function<void()> listener);

    // x and y place the anchor in the parent; scale and rotation turn about it.
    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    void setX(double x) { moveTo(x, y()); }
    void setY(double y) { moveTo(x(), y); }
    void moveTo(double x, double y);
    void moveBy(double dx, double dy) { moveTo(x() + dx, y() + dy); }

    // Never moves the object. A leaf starts with its centre and keeps its anchor when its size changes. A group starts
    // with its origin, and takes the point from its bounds as they are now.
    void setAnchor(Anchor anchor);
    void place(At at);

    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    void setScale(double xScale, double yScale);
    void setScale(double scale) { setScale(scale, scale); }
    double rotation() const { return rotation_; }
    void setRotation(double clockwiseDegrees);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);  // 0 to 1
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    // Whether it is on the display and neither it nor an ancestor is hidden or fully transparent.
    bool isShown() const;

    // The own size, before scale and rotation.
    virtual QRectF localBounds() const = 0;
    double width() const { return localBounds().width(); }
    double height() const { return localBounds().height(); }

    // The extent in the parent, after scale and rotation.
    QRectF bounds() const { return transform().mapRect(localBounds()); }
    double left() const { return bounds().left(); }
    double right() const { return bounds().right(); }
    double top() const { return bounds().top(); }
    double bottom() const { return bounds().bottom(); }
    double centerX() const { return bounds().center().x(); }
    double centerY() const { return bounds().center().y(); }

    QTransform transform() const;  // local to parent
    QTransform screenTransform() const;
    QRectF screenBounds() const { return screenTransform().mapRect(localBounds()); }
    QPointF toScreen(QPointF local) const { return screenTransform().map(local); }
    QPointF fromScreen(QPointF point) const { return screenTransform().inverted().map(point); }

    // The mask lies in local space (a leaf's origin is its centre), centred on maskPosition.
    void setMask(std::optional<Mask> mask, QPointF center = {});
    const std::optional<Mask>& mask() const { return mask_; }
    QPointF maskPosition() const { return maskPosition_; }
    void setMaskPosition(QPointF center);
    // Shows only this rectangle of the local space.
    void clipTo(const QRectF& rect) { setMask(Mask::rectangle(rect.size()), rect.center()); }

    // A listener that returns true consumes the event. Without a focus holder every phase is hit-tested afresh, so a
    // listener may hear the end of a touch whose beginning it did not.
    Handle onTouch(Owner owner, std::function<bool(const Touch&)> listener);
    Handle onTap(Owner owner, std::function<bool(const Touch&)> listener);
    Handle onWheel(Owner owner, std::function<bool(const Wheel&)> listener);
    // Consumes every touch, so that nothing behind the object gets it.
    void swallowTouches();
    bool listensToTouches() const { return !touchListeners_.isEmpty(); }

    // Call the object's own listeners, with a real event or a made-up one.
    bool offerTouch(const Touch& touch) const { return touchListeners_.offer(touch); }
    bool offerTap(const Touch& tap) const { return tapListeners_.offer(tap); }
    bool offerWheel(const Wheel& wheel) const { return wheelListeners_.offer(wheel); }

    // See Pointer::setFocus. Releasing does nothing when another object has taken the focus meanwhile.
    void takeTouchFocus();
    void releaseTouchFocus();
    bool hasTouchFocus() const;

    // Lets a leaf take touches while it is hidden or its alpha is 0. (A transparent fill never matters.)
    void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }
    bool isHitTestable() const { return hitTestable_; }
    // With false, the parts that the mask hides take touches all the same.
    void setHitTestMasked(bool masked) { hitTestMasked_ = masked; }
    bool isHitTestMasked() const { return hitTestMasked_; }

    virtual const Group* asGroup() const { return nullptr; }

protected:
    DisplayObject();

    // Runs at removal, while the object and its children are still alive.
    virtual void willBeRemoved() {}

    void lookChanged();
    void sizeChanged();

private:
    friend class Group;
    friend class Renderer;

    void retire();
    void placementChanged();
    void shownDifferently();
    QPointF anchorPoint() const;

    Group* parent_ = nullptr;
    QPointF position_;
    Anchor leafAnchor_ = Anchor::Center;
    QPointF groupAnchorPoint_;
    double xScale_ = 1;
    double yScale_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool hitTestable_ = false;
    bool hitTestMasked_ = true;
    bool retiring_ = false;

    std::optional<Mask> mask_;
    QPointF maskPosition_;

    quint64 revision_ = 0;  // New whenever the object or anything in it looks different.
    mutable std::unique_ptr<LayerCache> layer_;

    Listeners<bool(const Touch&)> touchListeners_;
    Listeners<bool(const Touch&)> tapListeners_;
    Listeners<bool(const Wheel&)> wheelListeners_;
    Listeners<void()> removalListeners_;
};

// Removes the object if it still lives.
template <class T>
void dispose(const Ref<T>& object) {
    if (object) object->remove();
}

// Keeps a display object, wherever it lies, only as long as this value exists.
template <class T>
class Scoped {
public:
    Scoped() = default;
    Scoped(T& object) : object_(object) {}
    Scoped(Scoped&& other) noexcept : object_(std::exchange(other.object_, {})) {}
    Scoped& operator=(Scoped&& other) noexcept {
        if (this != &other) dispose(std::exchange(object_, std::exchange(other.object_, {})));
        return *this;
    }
    ~Scoped() { reset(); }

    void reset() { dispose(std::exchange(object_, {})); }
    T* get() const { return object_.get(); }
    T* operator->() const { return &*object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return static_cast<bool>(object_); }

private:
    Ref<T> object_;
};

}  // namespace tollundra
