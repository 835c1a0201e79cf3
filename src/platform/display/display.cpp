/*
 * Finds what lies under a point, frees removed objects late, and gathers changes into one
 * announcement. Objects report each change through noteChange, which requests a frame;
 * announceChanges then tells the listeners once.
 */
#include "platform/display/display.h"

#include "platform/time/clock.h"

namespace tollundra {
namespace {

void collectLeaves(DisplayObject& object, QPointF pointInParent, std::vector<DisplayObject*>& leaves) {
    const Group* group = object.asGroup();
    const bool isHidden = !object.isVisible() || object.alpha() == 0;
    // A hidden group takes its whole subtree out, even leaves that are hit-testable themselves.
    if (isHidden && (group || !object.isHitTestable())) return;

    bool hasArea = false;
    const QPointF point = object.transform().inverted(&hasArea).map(pointInParent);
    // An object scaled to zero has no inverse transform and so can't be hit.
    if (!hasArea || !object.localBounds().contains(point)) return;
    if (object.mask() && object.isHitTestMasked() && !object.mask()->shows(point - object.maskPosition())) return;

    if (!group) {
        leaves.push_back(&object);
        return;
    }
    // Later children lie in front, so they are visited first.
    for (auto child = group->children().rbegin(); child != group->children().rend(); ++child) {
        collectLeaves(**child, point, leaves);
    }
}

}  // namespace

void Display::setPixelRatio(double ratio) {
    if (std::exchange(pixelRatio_, ratio) != ratio) noteChange();
}

std::vector<DisplayObject*> Display::leavesAt(QPointF point) const {
    std::vector<DisplayObject*> leaves;
    for (const Group* root : {&systemLayer_, &stage_}) {
        for (auto child = root->children().rbegin(); child != root->children().rend(); ++child) {
            collectLeaves(**child, point, leaves);
        }
    }
    return leaves;
}

void Display::freeRemoved() {
    // A destructor may remove further objects.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Display::clear() {
    do {
        // Destructors run by freeRemoved may add objects again, hence the loop until both trees
        // are empty.
        stage_.removeChildren();
        systemLayer_.removeChildren();
        freeRemoved();
    } while (!stage_.children().empty() || !systemLayer_.children().empty());
}

quint64 Display::noteChange() {
    // Only the first change since the last announcement requests a frame, but every change gets a
    // new revision.
    if (!std::exchange(changed_, true)) frameClock().requestFrame();
    return ++lastRevision_;
}

void Display::announceChanges() {
    // The flag falls before the listeners run, so a change they make requests another frame.
    if (std::exchange(changed_, false)) onChanged.notify();
}

}  // namespace tollundra
