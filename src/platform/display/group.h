// A display object that owns others. It has no size of its own and never clips; its last child is on top.
#pragma once

#include <concepts>

#include "platform/display/display_object.h"

namespace tollundra {

class Group : public DisplayObject {
public:
    using Children = std::vector<std::unique_ptr<DisplayObject>>;

    Group() = default;

    // Makes a child on top of the others.
    template <std::derived_from<DisplayObject> T, class... Args>
    requires std::constructible_from<T, Args...> T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Makes a child and places it: `add<Text>(At::centerLeft(8, 20), "Hello", Font::light(12))`.
    template <std::derived_from<DisplayObject> T, class... Args>
    T& add(At at, Args&&... args) {
        T& child = add<T>(std::forward<Args>(args)...);
        child.place(at);
        return child;
    }

    template <std::derived_from<DisplayObject> T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        attach(std::move(child), children_.size());
        return adopted;
    }

    // Moves an object here from wherever it is, keeping its local position, scale and rotation: on top, or at `index`
    // counted from the back. A dead object is left alone; a group put into itself or its own content stops the program.
    void insert(DisplayObject& object) { insert(children_.size(), object); }
    void insert(size_t index, DisplayObject& object);

    void removeChildren();

    // Back to front. Take a snapshot to walk them while adding or removing.
    const Children& children() const { return children_; }
    std::vector<Ref<DisplayObject>> snapshotOfChildren() const;

    // A cached group is painted once into a picture, which is reused until something inside it changes.
    void setCached(bool cached);
    bool isCached() const { return cached_; }

    // The extent of the children, hidden ones included.
    QRectF localBounds() const override { return extent().value_or(QRectF()); }
    const Group* asGroup() const final { return this; }

private:
    friend class DisplayObject;

    void attach(std::unique_ptr<DisplayObject> child, size_t index);
    std::unique_ptr<DisplayObject> detach(DisplayObject& child);
    const std::optional<QRectF>& extent() const;

    Children children_;
    mutable std::optional<QRectF> extent_;
    mutable bool extentIsStale_ = false;
    bool cached_ = false;
};

// The root of everything the app shows. What belongs to no screen is added here.
Group& stage();

// The content area, in content units.
double screenWidth();
double screenHeight();
inline QRectF screenRect() { return {0, 0, screenWidth(), screenHeight()}; }

}  // namespace tollundra
