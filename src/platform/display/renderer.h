// Paints a tree of display objects, leaving out what is covered, and tells which pixels changed since the last frame.
#pragma once

#include <QImage>
#include <QTransform>
#include <optional>
#include <vector>

class QPainter;

namespace tollundra {

class DisplayObject;

// The picture that a cached or softly masked object was last painted into.
struct LayerCache {
    QImage picture;
    QTransform toPicture;
    quint64 revision = 0;
};

// All rectangles are in device pixels, and painters must map one unit to one device pixel.
class Renderer {
public:
    // `toDevice` maps the coordinates of the root's parent to pixels.
    Renderer(const DisplayObject& root, const QTransform& toDevice, const QRect& viewport);
    // For the stage or the system layer: the whole screen at the display's pixel ratio, whatever it is at the time.
    explicit Renderer(const DisplayObject& root);

    // What looks different from the last time this was asked. Empty when nothing does.
    QRect takeDamage();

    // Paints over what is there. With `background`, the parts that no opaque object covers are first filled with it.
    void paint(QPainter& painter, const QRect& area, std::optional<QColor> background = {}) const;

private:
    struct Item {
        const DisplayObject* object;  // Valid only until the tree changes.
        quint64 revision;
        QTransform toDevice;
        double alpha;
        QRect bounds;
        QRect visible;
        bool isLayer;
        bool isOpaque;

        bool looksLike(const Item& other) const;
    };
    using Items = std::vector<Item>;

    struct View {
        QTransform toDevice;
        QRect viewport;
    };

    View view() const;
    Items itemsIn(const QRect& area) const;
    static void collect(const DisplayObject& object, const QTransform& parentToDevice, double alpha, QRect clip,
                        Items& items);
    static QRect dropCovered(Items& items, const QRect& area);
    static void paintItems(QPainter& painter, const Items& items, const QRect& viewport);
    static void paintLayer(QPainter& painter, const Item& item, const QRect& viewport);

    const DisplayObject& root_;
    std::optional<View> fixedView_;
    Items previous_;
    std::optional<quint64> previousRevision_;  // The display's, when `previous_` was taken.
};

}  // namespace tollundra
