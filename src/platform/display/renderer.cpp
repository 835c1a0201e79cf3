#include "platform/display/renderer.h"

#include <QPainter>
#include <cmath>

#include "platform/display/display.h"
#include "platform/display/leaf.h"

namespace tollundra {
namespace {

// How far strokes and glyphs may reach beyond a group's bounds, in its own units.
constexpr double kGroupOverhang = 8;
// Smaller opaque things hide too little to be worth testing everything else against.
constexpr int kSmallestCover = 4000;

const Leaf& leafOf(const DisplayObject& object) { return static_cast<const Leaf&>(object); }

QRect pixelsAround(const QRectF& local, double overhang, const QTransform& toDevice) {
    const QRectF mapped = toDevice.mapRect(local.adjusted(-overhang, -overhang, overhang, overhang));
    return snapToPixels(mapped.adjusted(-1.5, -1.5, 1.5, 1.5));
}

// Groups lie on whole pixels, so that their children do not shift against each other as they move.
QTransform onWholePixels(const QTransform& t) {
    return isUpright(t) ? QTransform(t.m11(), 0, 0, t.m22(), std::floor(t.dx() + 0.5), std::floor(t.dy() + 0.5)) : t;
}

// The smallest rectangle that holds all of `rect` that `cover` leaves free.
QRect uncovered(QRect rect, const QRect& cover) {
    if (!rect.intersects(cover)) return rect;
    if (cover.contains(rect)) return {};

    if (cover.left() <= rect.left() && cover.right() >= rect.right()) {
        if (cover.top() <= rect.top()) rect.setTop(cover.bottom() + 1);
        if (cover.bottom() >= rect.bottom()) rect.setBottom(cover.top() - 1);
    } else if (cover.top() <= rect.top() && cover.bottom() >= rect.bottom()) {
        if (cover.left() <= rect.left()) rect.setLeft(cover.right() + 1);
        if (cover.right() >= rect.right()) rect.setRight(cover.left() - 1);
    }
    return rect;
}

// The opaque rectangles in front of what is being trimmed. The small ones are kept apart and used only once they join
// others into a large one: a column of thumbnails hides what is behind it as one.
class Covers {
public:
    QRect trim(QRect rect) const {
        for (const QRect& cover : large_) rect = uncovered(rect, cover);
        return rect;
    }

    void add(QRect cover) {
        const auto continues = [&cover](const QRect& other) {
            const bool column = other.left() == cover.left() && other.right() == cover.right() &&
                                other.top() <= cover.bottom() + 1 && cover.top() <= other.bottom() + 1;
            const bool band = other.top() == cover.top() && other.bottom() == cover.bottom() &&
                              other.left() <= cover.right() + 1 && cover.left() <= other.right() + 1;
            return column || band;
        };
        // A joined cover may continue one that it did not before, so look again until none is left to join.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::vector<QRect>* covers : {&large_, &small_}) {
                if (const auto other = std::ranges::find_if(*covers, continues); other != covers->end()) {
                    cover |= *other;
                    covers->erase(other);
                    joined = true;
                }
            }
        }
        (cover.width() * cover.height() >= kSmallestCover ? large_ : small_).push_back(cover);
    }

private:
    std::vector<QRect> large_;
    std::vector<QRect> small_;
};

}  // namespace

bool Renderer::Item::looksLike(const Item& other) const {
    return object == other.object && revision == other.revision && toDevice == other.toDevice && alpha == other.alpha &&
           visible == other.visible;
}

Renderer::Renderer(const DisplayObject& root, const QTransform& toDevice, const QRect& viewport)
    : root_(root), fixedView_(View{toDevice, viewport}) {}

Renderer::Renderer(const DisplayObject& root) : root_(root) {}

Renderer::View Renderer::view() const {
    const double ratio = display().pixelRatio();
    return fixedView_.value_or(View{QTransform::fromScale(ratio, ratio), {QPoint(), display().pixelSize()}});
}

// A paint that follows takeDamage() in the same frame, with nothing changed in between, reuses what it found.
Renderer::Items Renderer::itemsIn(const QRect& area) const {
    Items items;
    items.reserve(previous_.size());
    if (previousRevision_ == display().revision() && view().viewport.contains(area)) {
        for (const Item& item : previous_) {
            if (!item.visible.intersects(area)) continue;
            items.push_back(item);
            items.back().visible &= area;
        }
        return items;
    }
    collect(root_, view().toDevice, 1, area, items);
    return items;
}

// What the two lists begin and end with alike is unchanged; everything between counts as damage.
QRect Renderer::takeDamage() {
    const QRect viewport = view().viewport;
    Items items = itemsIn(viewport);
    dropCovered(items, viewport);

    const auto alike = [](const Item& a, const Item& b) { return a.looksLike(b); };
    const auto [newFirst, oldFirst] =
        std::mismatch(items.begin(), items.end(), previous_.begin(), previous_.end(), alike);
    const auto [newLast, oldLast] = std::mismatch(items.rbegin(), std::reverse_iterator(newFirst), previous_.rbegin(),
                                                  std::reverse_iterator(oldFirst), alike);
    QRect damage;
    const auto include = [&damage](const Item& item) { damage |= item.visible; };
    std::for_each(newFirst, newLast.base(), include);
    std::for_each(oldFirst, oldLast.base(), include);

    previous_ = std::move(items);
    previousRevision_ = display().revision();
    return damage;
}

void Renderer::paint(QPainter& painter, const QRect& area, std::optional<QColor> background) const {
    Items items = itemsIn(area);
    const QRect bare = dropCovered(items, area);
    if (background && !bare.isEmpty()) painter.fillRect(bare, *background);
    paintItems(painter, items, view().viewport);
}

void Renderer::collect(const DisplayObject& object, const QTransform& parentToDevice, double alpha, QRect clip,
                       Items& items) {
    const Group* group = object.asGroup();
    alpha *= object.alpha();
    if (!object.isVisible() || alpha == 0 || (!group && leafOf(object).paintsNothing())) return;

    const QTransform exact = object.transform() * parentToDevice;
    const QTransform toDevice = group ? onWholePixels(exact) : exact;
    if (!toDevice.isInvertible()) return;

    const auto& mask = object.mask();
    const bool isLayer = (group && group->isCached()) || (mask && !(mask->isPlainRectangle() && isUpright(toDevice)));
    const bool isOpaque = !group && !isLayer && alpha == 1 && isUpright(toDevice) && leafOf(object).isOpaque() &&
                          leafOf(object).blend() == Blend::Normal;

    QRect bounds =
        isOpaque ? snapToPixels(toDevice.mapRect(object.localBounds()))
                 : pixelsAround(object.localBounds(), group ? kGroupOverhang : leafOf(object).overhang(), toDevice);
    if (mask) {
        const QRect shown = snapToPixels(toDevice.mapRect(mask->extent().translated(object.maskPosition())));
        clip &= shown;
        if (isLayer) bounds &= shown;
    }
    if (!bounds.intersects(clip)) return;

    if (group && !isLayer) {
        for (const auto& child : group->children()) collect(*child, toDevice, alpha, clip, items);
    } else {
        items.push_back({&object, object.revision_, toDevice, alpha, bounds, bounds & clip, isLayer, isOpaque});
    }
}

// Trims every item by the opaque ones in front of it, and gives what all of them leave bare.
QRect Renderer::dropCovered(Items& items, const QRect& area) {
    Covers covers;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        item->visible = covers.trim(item->visible);
        if (item->isOpaque && !item->visible.isEmpty()) covers.add(item->visible);
    }
    std::erase_if(items, [](const Item& item) { return item.visible.isEmpty(); });
    return covers.trim(area);
}

void Renderer::paintItems(QPainter& painter, const Items& items, const QRect& viewport) {
    for (const Item& item : items) {
        const bool multiplies = !item.object->asGroup() && leafOf(*item.object).blend() == Blend::Multiply;
        const bool changesState = multiplies || item.visible != item.bounds;
        if (changesState) {
            painter.save();
            painter.setClipRect(item.visible, Qt::IntersectClip);
            if (multiplies) painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        }

        painter.setOpacity(item.alpha);
        if (item.isLayer) {
            paintLayer(painter, item, viewport);
        } else {
            leafOf(*item.object).paint(painter, item.toDevice);
        }
        if (changesState) painter.restore();
    }
    painter.setOpacity(1);
}

void Renderer::paintLayer(QPainter& painter, const Item& item, const QRect& viewport) {
    // A layer that fits the screen is kept whole, so that it can slide in and out without being painted again.
    const bool fits = qint64{item.bounds.width()} * item.bounds.height() <= viewport.width() * viewport.height();
    const QRect area = fits ? item.bounds : item.bounds & viewport;
    const QTransform toPicture = item.toDevice * QTransform::fromTranslate(-area.x(), -area.y());

    const DisplayObject& object = *item.object;
    auto& layer = object.layer_;
    if (!layer || layer->revision != item.revision || !qFuzzyCompare(layer->toPicture, toPicture) ||
        layer->picture.size() != area.size()) {
        QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter inside(&picture);
        if (const Group* group = object.asGroup()) {
            Items items;
            for (const auto& child : group->children()) collect(*child, toPicture, 1, picture.rect(), items);
            paintItems(inside, items, picture.rect());
        } else {
            leafOf(object).paint(inside, toPicture);
        }
        inside.end();

        const QPointF center = object.maskPosition();
        if (object.mask())
            object.mask()->applyTo(picture, QTransform::fromTranslate(center.x(), center.y()) * toPicture);
        layer = std::make_unique<LayerCache>(LayerCache{std::move(picture), toPicture, item.revision});
    }
    painter.drawImage(area.topLeft(), layer->picture);
}

}  // namespace tollundra
