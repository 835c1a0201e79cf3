/*
 * Finds points where a touch reaches a listener. Both public functions first gather the leaves
 * that have a listener, then ask the display what really lies on top at a point. Aim::next() draws
 * among them by weight and remembers its choices in tries_, so later calls lean towards what was
 * chosen less. isScreenUntouchable() asks instead whether any of them can still be reached.
 */
#include "walk/aim.h"

#include <typeinfo>

#include "framework/scenwright.h"
#include "platform/display/display.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/native/alert.h"

namespace tollundra::walk {
namespace {

// A leaf with the nearest listener at or above it, and the part of it on the screen, in screen
// coordinates. The pointers are borrowed from the display tree and hold only while that tree stays
// as it is.
struct Candidate {
    const DisplayObject* leaf;
    const DisplayObject* listener;
    QRectF area;
};

void collect(const DisplayObject& object, const QTransform& parentToScreen, const DisplayObject* listener,
             std::vector<Candidate>& found) {
    // Something invisible stays in if it can be hit, because it may take touches. Returning here
    // drops the children too.
    if (!object.isHitTestable() && (!object.isVisible() || object.alpha() == 0)) return;
    if (object.listensToTouches()) listener = &object;
    // QTransform applies the left factor first: the object's own transform, then its parent's.
    const QTransform toScreen = object.transform() * parentToScreen;
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) collect(*child, toScreen, listener, found);
    } else if (listener) {
        const QRectF area = toScreen.mapRect(object.localBounds()) & screenRect();
        if (!area.isEmpty()) found.push_back({&object, listener, area});
    }
}

// Climbs from each leaf under the point to the nearest listener. A leaf with none above it lets
// the touch through to the next leaf.
const DisplayObject* firstListenerAt(QPointF point) {
    for (const DisplayObject* object : display().leavesAt(point)) {
        while (object && !object->listensToTouches()) object = object->parent();
        if (object) return object;
    }
    return nullptr;
}

// Without the namespaces, which GCC and clang spell "N9tollundra4RectE".
QString className(const DisplayObject& object) {
    // Goes back from the end to the last digit: "N9tollundra4RectE" leaves "RectE", and dropping
    // the E gives "Rect". This relies on a class inside a namespace whose name has no digits.
    const QString mangled = typeid(object).name();
    qsizetype start = mangled.size();
    while (!mangled[start - 1].isDigit()) --start;
    return mangled.mid(start).chopped(1);
}

// The nearest class with a name of its own, such as a row's.
QString kindOf(const DisplayObject& leaf) {
    const Group* parent = leaf.parent();
    while (parent->parent() && typeid(*parent) == typeid(Group)) parent = parent->parent();
    return className(*parent);
}

QString nameOf(const DisplayObject& leaf) {
    if (const auto* text = dynamic_cast<const Text*>(&leaf)) return '"' + text->text().left(24).simplified() + '"';
    const auto* image = dynamic_cast<const Image*>(&leaf);
    if (image && image->file().folder() == Folder::Assets) return image->file().name();
    return className(leaf);
}

// Clear of the edges of a button, but anywhere on a list whose rows take no touches of their own.
double within(Dice& dice, double start, double length) {
    // A length of 20 has a margin of 4 and gives 4 to 16; a length of 100 stops at a margin of 8
    // and gives 8 to 92.
    const double margin = std::min(length * 0.2, 8.0);
    return dice.between(start + margin, start + length - margin);
}

}  // namespace

std::optional<Target> Aim::next(Dice& dice) {
    std::vector<Candidate> candidates;
    // While a native alert is up, the stage is left out and the system layer alone can be touched.
    if (nativeAlerts().empty()) collect(display().stage(), {}, nullptr, candidates);
    collect(display().systemLayer(), {}, nullptr, candidates);
    if (candidates.empty()) return std::nullopt;

    // Thirty rows together count for little more than one button, and the keyboard for less.
    QStringList kinds;
    QStringList keys;
    QHash<QString, int> crowd;
    for (const Candidate& candidate : candidates) {
        kinds << kindOf(*candidate.leaf);
        const QString name = nameOf(*candidate.leaf);
        // A bare shape means something else on each screen.
        keys << kinds.last() + name + (name == className(*candidate.leaf) ? scenwright::currentName() : QString());
        ++crowd[kinds.last()];
    }
    std::vector<double> weights;
    for (qsizetype index = 0; index < keys.size(); ++index) {
        // Thirty leaves of one kind get about 0.09 each, some 2.8 together, against 1 for a leaf
        // that is alone in its kind.
        const double share = kinds[index] == "ScreenKeyboard" ? 0.001 : std::pow(crowd[kinds[index]], -0.7);
        // Earlier choices divide the weight: one by about 2.8, three by 8.
        weights.push_back(share * (keys[index].contains("-slice") ? 0.1 : 1) /
                          std::pow(1 + tries_.value(keys[index]), 1.5));
    }

    for (size_t left = candidates.size(); left > 0; --left) {
        const size_t index = dice.weighted(weights);
        const auto& [leaf, listener, area] = candidates[index];
        const QPointF point{within(dice, area.left(), area.width()), within(dice, area.top(), area.height())};
        // With its weight at zero, a candidate that turns out to be covered is not drawn again, so
        // the loop gets through the rest.
        weights[index] = 0;
        if (firstListenerAt(point) != listener) continue;
        // Counted only once the point has proved reachable, so covered things keep their weight
        // for a later call.
        ++tries_[keys[static_cast<qsizetype>(index)]];
        return Target{point, nameOf(*leaf) + " in " + kindOf(*leaf)};
    }
    return std::nullopt;
}

bool isScreenUntouchable() {
    const DisplayObject* sheet = firstListenerAt(screenRect().center());
    if (sheet) {
        // A listener at the centre that is a group, paints something or leaves part of the screen
        // free is no invisible sheet, so the screen counts as usable.
        const auto* leaf = dynamic_cast<const Leaf*>(sheet);
        if (!leaf || !leaf->paintsNothing() || !leaf->screenBounds().contains(screenRect())) return false;
    }
    std::vector<Candidate> candidates;
    collect(display().stage(), {}, nullptr, candidates);
    collect(display().systemLayer(), {}, nullptr, candidates);
    // Without a sheet, `sheet` is null and no candidate is excluded, since each has a listener.
    // Each one is tried at the centre of its area.
    return std::none_of(candidates.rbegin(), candidates.rend(), [sheet](const Candidate& candidate) {
        return candidate.listener != sheet && firstListenerAt(candidate.area.center()) == candidate.listener;
    });
}

}  // namespace tollundra::walk
