/*
 * Keeps a group's children in one owning vector and works out the area they cover. An object moves
 * between groups by being detached from its old parent and attached here, so it changes owner
 * without being copied. The extent is cached and recomputed on the first request after it has gone
 * stale.
 */
#include "platform/display/group.h"

#include "platform/display/display.h"
#include "platform/misuse.h"

namespace tollundra {
namespace {

// Unlike QRectF::united, this counts rectangles without width or height.
QRectF enclosing(const QRectF& a, const QRectF& b) {
    return {QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
            QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()))};
}

}  // namespace

void Group::insert(size_t index, DisplayObject& object) {
    if (!object.isAlive()) return;
    if (!object.parent_) misuse("The root of the display, or an object still being made, cannot be inserted");
    for (const Group* group = this; group; group = group->parent_) {
        if (group == &object)
            misuse("A " + typeName(typeid(object)) + " cannot be inserted into itself or its own content");
    }
    // Detaching comes first, so within one group the index counts the children that remain:
    // inserting A at 2 into A, B, C gives B, C, A.
    attach(object.parent_->detach(object), index);
}

void Group::attach(std::unique_ptr<DisplayObject> child, size_t index) {
    DisplayObject& attached = *child;
    attached.parent_ = this;
    // The index is clamped because insert may pass a size that still counted the child just
    // detached.
    children_.insert(children_.begin() + static_cast<ptrdiff_t>(std::min(index, children_.size())), std::move(child));
    attached.sizeChanged();
    if (retiring_) attached.retire();
}

std::unique_ptr<DisplayObject> Group::detach(DisplayObject& child) {
    // Called while parent_ still leads to this group. The child must be in children_, as the
    // search result is used unchecked.
    child.placementChanged();
    child.parent_ = nullptr;
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
    auto detached = std::move(*place);
    children_.erase(place);
    return detached;
}

void Group::removeChildren() {
    for (const auto& child : snapshotOfChildren()) dispose(child);
}

std::vector<Ref<DisplayObject>> Group::snapshotOfChildren() const {
    std::vector<Ref<DisplayObject>> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_) snapshot.emplace_back(*child);
    return snapshot;
}

void Group::setCached(bool cached) {
    if (std::exchange(cached_, cached) != cached) lookChanged();
}

const std::optional<QRectF>& Group::extent() const {
    if (!std::exchange(extentIsStale_, false)) return extent_;

    extent_.reset();
    for (const auto& child : children_) {
        const Group* group = child->asGroup();
        // An empty group has no extent, which differs from a zero-sized one: its null bounds would
        // otherwise count as a point and stretch the result.
        if (group && !group->extent()) continue;
        const QRectF bounds = child->bounds();
        extent_ = extent_ ? enclosing(*extent_, bounds) : bounds;
    }
    return extent_;
}

Group& stage() { return display().stage(); }
double screenWidth() { return display().size().width(); }
double screenHeight() { return display().size().height(); }

}  // namespace tollundra
