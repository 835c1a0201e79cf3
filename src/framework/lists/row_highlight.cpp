/*
 * Lights a row by overwriting its background and text colours, and puts its own back from saved
 * copies. Each event restores first, so the copies are never taken from a row that is still lit. A
 * swipe ends there, while a selection also starts the timer that restores after the linger.
 */
#include "framework/lists/row_highlight.h"

#include "platform/time/timers.h"

namespace tollundra {

void RowHighlight::follow(RowView& view, RowEvent event) {
    restore();
    if (event == RowEvent::SwipeLeft || event == RowEvent::SwipeRight) return;
    light(view);
    if (isSelection(event)) after(view, look_.linger, [this] { restore(); });
}

void RowHighlight::light(RowView& view) {
    lit_ = view;
    ownBackground_ = view.background().fill();
    view.background().setFill(look_.background);
    if (look_.text) recolorTexts(view, *look_.text);
}

void RowHighlight::recolorTexts(const Group& group, QColor color) {
    for (const auto& child : group.children()) {
        if (auto* text = dynamic_cast<Text*>(child.get())) {
            ownColors_.emplace_back(text, text->color());
            text->setColor(color);
        } else if (const Group* inner = child->asGroup()) {
            recolorTexts(*inner, color);
        }
    }
}

void RowHighlight::restore() {
    if (const auto view = std::exchange(lit_, {})) view->background().setFill(ownBackground_);
    // Taking the list out leaves it empty, so a second restore() changes nothing.
    for (const auto& [text, color] : std::exchange(ownColors_, {})) {
        if (text) text->setColor(color);
    }
}

}  // namespace tollundra
