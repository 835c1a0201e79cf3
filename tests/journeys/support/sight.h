// What a user can see on the screen right now, and where a finger would go to touch it.
#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tollundra {

class Leaf;

struct Sighting {
    const Leaf* leaf;
    QPointF point;  // On the leaf, on the screen and not covered.
    bool isDimmed;  // It shows through the veil of an alert, a sheet or a panel.
};

using LeafTest = std::function<bool(const Leaf&)>;

LeafTest isText(const QString& text);
LeafTest isTextContaining(const QString& part);
// By the name of its file, shipped or downloaded.
LeafTest isImage(const QString& name);

// Front to back. A leaf is out of sight when it is hidden, masked, off the screen or behind something opaque.
std::vector<Sighting> sightings(const LeafTest& test);

}  // namespace tollundra
