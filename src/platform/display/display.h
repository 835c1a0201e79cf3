// The screen: its size, the two trees shown on it, and the objects that wait to be freed.
#pragma once

#include "platform/display/group.h"
#include "platform/display/picture_cache.h"

namespace tollundra {

class Display {
public:
    Display(QSizeF size, double pixelRatio) : size_(size), pixelRatio_(pixelRatio) {}

    QSizeF size() const { return size_; }
    // Device pixels for each content unit.
    double pixelRatio() const { return pixelRatio_; }
    void setPixelRatio(double ratio);
    QSize pixelSize() const { return (size_ * pixelRatio_).toSize(); }

    Group& stage() { return stage_; }
    // What the platform itself draws over the app: status bar, keyboard, alerts. It gets touches first.
    Group& systemLayer() { return systemLayer_; }
    PictureCache& pictures() { return pictures_; }
    // New whenever anything on the display changes, its pixel ratio included.
    quint64 revision() const { return lastRevision_; }

    // The leaves under a point, front to back.
    std::vector<DisplayObject*> leavesAt(QPointF point) const;

    // Frees the objects removed so far. Only between events, when no handler of theirs can be running.
    void freeRemoved();
    // Removes and frees everything.
    void clear();

    // Hears, at the end of a frame, that something on the display has changed.
    Listeners<void()> onChanged;
    void announceChanges();

private:
    friend class DisplayObject;
    friend class Group;

    quint64 noteChange();
    void bury(std::unique_ptr<DisplayObject> object) { removed_.push_back(std::move(object)); }

    QSizeF size_;
    double pixelRatio_;
    quint64 lastRevision_ = 0;
    bool changed_ = false;
    PictureCache pictures_;
    Group::Children removed_;
    Group stage_;
    Group systemLayer_;
};

Display& display();

}  // namespace tollundra
