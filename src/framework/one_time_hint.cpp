/*
 * Lays a picture over a group, under a surface that takes touches and wheel turns until the hint
 * is dismissed. offerHint() decides whether an overlay is added, and dismiss() records the hint's
 * name before it fades the overlay out and removes it.
 */
#include "framework/one_time_hint.h"

#include "core/app_data.h"
#include "core/display/touch_blocker.h"
#include "platform/display/image.h"

namespace tollundra {
namespace {

class HintOverlay : public Group {
public:
    explicit HintOverlay(Hint hint) : hint_(std::move(hint)) {
        const QRectF& area = hint_.area;
        add<Image>(At::topLeft(area.left(), area.top()), hint_.image, area.width(), area.height());

        Rect& cover = creator::newImage(*this);
        cover.onWheel(*this, [](const Wheel&) { return true; });
        cover.onTouch(*this, [this](const Touch& touch) {
            if (touch.isOver() || !hint_.waitsForTouchEnd) dismiss();
            return true;
        });
        if (hint_.fadeIn > 0ms) transitions::from(*this, {.time = hint_.fadeIn, .alpha = 0}, hint_.whileFading);
    }

    const QString& name() const { return hint_.name; }

private:
    void dismiss() {
        // insert() reports false for a name already in the set, so more touches during the fade
        // neither save again nor start a second fade.
        if (!appdata().tutorials.insert(hint_.name).second) return;
        creator::updateAppData();
        transitions::to(*this, {.time = hint_.fadeOut, .ease = hint_.fadeOutEase, .alpha = 0}, hint_.whileFading,
                        {*this, [this] { remove(); }});
    }

    Hint hint_;
};

}  // namespace

void offerHint(Group& parent, Hint hint) {
    const auto showsIt = [&hint](const auto& child) {
        const auto* overlay = dynamic_cast<const HintOverlay*>(child.get());
        return overlay && overlay->name() == hint.name;
    };
    // A hint still on view has no entry in `tutorials` yet, so the parent's children are searched
    // as well.
    if (appdata().tutorials.contains(hint.name) || std::ranges::any_of(parent.children(), showsIt)) return;
    parent.add<HintOverlay>(std::move(hint));
}

}  // namespace tollundra
