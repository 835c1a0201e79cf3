/*
 * Keeps an object's placement, look and life, and passes each change on to what depends on it.
 * Setters compare with the old value first, so setting the same value again costs no frame. Real
 * changes give new revisions to the objects whose picture differs and mark the extents of the
 * groups above as stale where geometry is involved. Removal first retires the whole subtree, then
 * hands its memory to the display to be freed later.
 */
#include "platform/display/display_object.h"

#include "platform/display/display.h"
#include "platform/display/renderer.h"
#include "platform/input/pointer.h"

namespace tollundra {

DisplayObject::DisplayObject() = default;

// Defined here because the header only declares LayerCache, and destroying the unique_ptr to it
// needs the full type.
DisplayObject::~DisplayObject() = default;

void DisplayObject::toFront() {
    if (parent_) parent_->insert(*this);
}

void DisplayObject::toBack() {
    if (parent_) parent_->insert(0, *this);
}

void DisplayObject::remove() {
    // Also stops a removal handler from removing the same object again while retire is still
    // running.
    if (retiring_) return;
    retire();
    // Detaching comes after retire, so the handlers still find the object in its parent. A child
    // retired along with its group stays inside it and is freed with it.
    if (parent_) display().bury(parent_->detach(*this));
}

// The order is from the outside in: the object's own hook and listeners run while it and its
// children live, then the children retire, and the object dies last.
void DisplayObject::retire() {
    if (std::exchange(retiring_, true)) return;
    willBeRemoved();
    removalListeners_.notify();
    if (const Group* group = asGroup()) {
        // Listeners may remove or move children meanwhile. The loop therefore walks a snapshot and
        // skips those that are gone or now have another parent.
        for (const auto& child : group->snapshotOfChildren()) {
            if (child && child->parent_ == this) child->retire();
        }
    }
    die();
}

Handle DisplayObject::whenRemoved(Owner owner, std::function<void()> listener) {
    return removalListeners_.add(std::move(owner), std::move(listener));
}

void DisplayObject::moveTo(double x, double y) {
    if (position_.x() == x && position_.y() == y) return;
    position_ = {x, y};
    placementChanged();
}

QPointF DisplayObject::anchorPoint() const {
    // A leaf's point follows its current bounds; a group's stays where setAnchor put it, even when
    // its children change.
    return asGroup() ? groupAnchorPoint_ : anchorPointOf(localBounds(), leafAnchor_);
}

void DisplayObject::setAnchor(Anchor anchor) {
    const QPointF point = anchorPointOf(localBounds(), anchor);
    // The position becomes the place where the new anchor already lies in the parent. This must
    // use the old anchor, so it comes before the fields change. An unturned, unscaled 100 by 40
    // leaf centred at (50, 20) gets position (0, 0) for TopLeft.
    position_ = transform().map(point);
    leafAnchor_ = anchor;
    groupAnchorPoint_ = point;
}

void DisplayObject::place(At at) {
    // The anchor has to change first, since setAnchor rewrites the position.
    setAnchor(at.anchor);
    moveTo(at.x, at.y);
}

void DisplayObject::setScale(double xScale, double yScale) {
    if (xScale_ == xScale && yScale_ == yScale) return;
    xScale_ = xScale;
    yScale_ = yScale;
    placementChanged();
}

void DisplayObject::setRotation(double clockwiseDegrees) {
    if (std::exchange(rotation_, clockwiseDegrees) != clockwiseDegrees) placementChanged();
}

void DisplayObject::setAlpha(double alpha) {
    // Clamping comes before the comparison, so going from 1 to 1.5 is no change.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (std::exchange(alpha_, alpha) != alpha) shownDifferently();
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible) shownDifferently();
}

bool DisplayObject::isShown() const { return isAlive() && visible_ && alpha_ > 0 && (!parent_ || parent_->isShown()); }

QTransform DisplayObject::transform() const {
    const QPointF anchor = anchorPoint();
    // Most objects are neither turned nor scaled, and the renderer asks every frame.
    if (rotation_ == 0 && xScale_ == 1 && yScale_ == 1) {
        return QTransform::fromTranslate(position_.x() - anchor.x(), position_.y() - anchor.y());
    }
    QTransform transform = QTransform::fromTranslate(position_.x(), position_.y());
    // Points go through this from right to left: anchor to the origin, scale, rotate, move. With
    // anchor (10, 0), scale 2, no rotation and position (100, 50), the point (15, 0) lands on
    // (110, 50).
    return transform.rotate(rotation_).scale(xScale_, yScale_).translate(-anchor.x(), -anchor.y());
}

QTransform DisplayObject::screenTransform() const {
    // In Qt's products the left transform acts first, so a point passes through the object's own
    // transform before its parent's.
    return parent_ ? transform() * parent_->screenTransform() : transform();
}

void DisplayObject::setMask(std::optional<Mask> mask, QPointF center) {
    mask_ = std::move(mask);
    maskPosition_ = center;
    lookChanged();
}

void DisplayObject::setMaskPosition(QPointF center) {
    if (std::exchange(maskPosition_, center) != center) lookChanged();
}

Handle DisplayObject::onTouch(Owner owner, std::function<bool(const Touch&)> listener) {
    return touchListeners_.add(std::move(owner), std::move(listener));
}

Handle DisplayObject::onTap(Owner owner, std::function<bool(const Touch&)> listener) {
    return tapListeners_.add(std::move(owner), std::move(listener));
}

Handle DisplayObject::onWheel(Owner owner, std::function<bool(const Wheel&)> listener) {
    return wheelListeners_.add(std::move(owner), std::move(listener));
}

void DisplayObject::swallowTouches() {
    const auto consume = [](const Touch&) { return true; };
    onTouch(*this, consume);
    onTap(*this, consume);
}

void DisplayObject::takeTouchFocus() { pointer().setFocus(this); }

void DisplayObject::releaseTouchFocus() {
    if (hasTouchFocus()) pointer().setFocus(nullptr);
}

bool DisplayObject::hasTouchFocus() const { return pointer().focus() == this; }

void DisplayObject::lookChanged() {
    const quint64 revision = display().noteChange();
    // The pictures of all ancestors contain this object, so they get the new revision too.
    for (DisplayObject* object = this; object; object = object->parent_) object->revision_ = revision;
}

// The object itself looks as before, so what was cached of it stays good; only what holds it looks different.
void DisplayObject::shownDifferently() {
    if (parent_) {
        parent_->lookChanged();
    } else {
        display().noteChange();
    }
}

void DisplayObject::sizeChanged() {
    lookChanged();
    // Extents of enclosing groups depend on this size. The object's own flag, if it is a group, is
    // left to the caller.
    for (Group* group = parent_; group; group = group->parent_) group->extentIsStale_ = true;
}

// The object itself looks as before, so what was cached of it stays good.
void DisplayObject::placementChanged() {
    // Without a parent there is no extent or picture that the placement could alter.
    if (!parent_) return;
    // sizeChanged marks only the groups above the one it is called on, so the parent is marked
    // here.
    parent_->extentIsStale_ = true;
    parent_->sizeChanged();
}

}  // namespace tollundra
