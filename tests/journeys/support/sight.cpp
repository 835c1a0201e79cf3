/*
 * Works out what is visible by walking the stage and then the system layer, keeping the leaves
 * that pass a test and have a point that can be touched. Each find carries that point and whether
 * something covering the whole screen lies in front of it.
 */
#include "journeys/support/sight.h"

#include "platform/display/display.h"
#include "platform/display/image.h"
#include "platform/display/text.h"

namespace tollundra {
namespace {

bool isInSightAt(const Leaf& leaf, QPointF point) {
    for (const DisplayObject* object : display().leavesAt(point)) {
        // The leaves come front to back, so reaching this one first means nothing opaque covers it
        // here. A cover that is partly transparent does not hide it.
        if (object == &leaf) return true;
        if (object->isShown() && object->alpha() == 1 && static_cast<const Leaf*>(object)->isOpaque()) return false;
    }
    return false;
}

std::optional<QPointF> pointInSight(const Leaf& leaf) {
    const QRectF area = leaf.screenBounds() & screenRect();
    if (area.isEmpty()) return std::nullopt;

    const QPointF center = area.center();
    // Tries the centre and then four points towards the edges. An area of 100 by 40 centred on
    // (60, 20) is probed at x 20 and 100, then at y 36 and 4, so a leaf with a covered middle can
    // still be found.
    for (const QPointF offset : {QPointF(0, 0), {-0.4, 0}, {0.4, 0}, {0, 0.4}, {0, -0.4}}) {
        const QPointF point = center + QPointF(offset.x() * area.width(), offset.y() * area.height());
        if (isInSightAt(leaf, point)) return point;
    }
    return std::nullopt;
}

bool isBehindVeil(const Leaf& leaf, QPointF point) {
    for (const DisplayObject* object : display().leavesAt(point)) {
        if (object == &leaf) break;
        // Whatever paints nothing is no veil, even when it spans the screen.
        if (!static_cast<const Leaf*>(object)->paintsNothing() && object->screenBounds().contains(screenRect()))
            return true;
    }
    return false;
}

void collect(const DisplayObject& object, const LeafTest& test, std::vector<Sighting>& found) {
    // Stopping at a hidden or fully transparent group leaves out all that is inside it.
    if (!object.isVisible() || object.alpha() == 0) return;
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) collect(*child, test, found);
        return;
    }
    const auto& leaf = static_cast<const Leaf&>(object);
    if (leaf.paintsNothing() || !test(leaf)) return;
    if (const auto point = pointInSight(leaf)) found.push_back({&leaf, *point, isBehindVeil(leaf, *point)});
}

}  // namespace

LeafTest isText(const QString& text) {
    return [text](const Leaf& leaf) {
        const auto* label = dynamic_cast<const Text*>(&leaf);
        return label && label->text() == text;
    };
}

LeafTest isTextContaining(const QString& part) {
    return [part](const Leaf& leaf) {
        const auto* label = dynamic_cast<const Text*>(&leaf);
        return label && label->text().contains(part);
    };
}

LeafTest isImage(const QString& name) {
    return [name](const Leaf& leaf) {
        const auto* image = dynamic_cast<const Image*>(&leaf);
        return image && image->file().name() == name;
    };
}

std::vector<Sighting> sightings(const LeafTest& test) {
    std::vector<Sighting> found;
    collect(display().stage(), test, found);
    collect(display().systemLayer(), test, found);
    // The system layer was collected last, so reversing puts its leaves ahead of the stage's.
    std::ranges::reverse(found);
    return found;
}

}  // namespace tollundra
