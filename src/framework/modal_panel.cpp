/*
 * Runs a panel in and out along a single number, from 0 to 1, which show() turns into offsets,
 * alpha and clipping. The constructor places it at 0 and starts the opening; close() starts the
 * way back and removes the panel on arrival. Both go through moveTowards(), which holds a touch
 * blocker until the movement ends.
 */
#include "framework/modal_panel.h"

#include "core/display/backdrops.h"
#include "core/display/touch_blocker.h"
#include "platform/native/keyboard.h"

namespace tollundra {

ModalPanel::ModalPanel(ModalOptions options)
    : options_(std::move(options)), backdrop_(add<Group>()), content_(add<Group>()) {
    drawBackdrop();
    // Removal may also come from outside in mid-movement, when no arrival would release the
    // blocker.
    whenRemoved(*this, [this] {
        whileOpen_.die();
        blocker_.reset();
    });
    show(0);
    moveTowards(1, {});
}

void ModalPanel::drawBackdrop() {
    if (options_.blurred) creator::blurGroup(backdrop_, *options_.blurred);
    creator::newImage(backdrop_, options_.veil);
    backdrop_.onTouch(*this, [this](const Touch& touch) {
        if (options_.closesOnTouchOutside && touch.isOver()) close();
        return true;
    });
    backdrop_.onTap(*this, [](const Touch&) { return true; });
    backdrop_.onWheel(*this, [](const Wheel&) { return true; });
}

void ModalPanel::close(Callback<void()> onClosed) {
    // A dead whileOpen_ marks a panel that is already closing. A second call returns here, and its
    // `onClosed` is dropped.
    if (!whileOpen_.isAlive()) return;
    whileOpen_.die();
    clearKeyboardFocus();
    moveTowards(0, {*this, [this, onClosed = std::move(onClosed)] {
                        remove();
                        onClosed();
                    }});
}

void ModalPanel::moveTowards(double shown, Callback<void()> onArrival) {
    movement_.cancel();
    blocker_ = creator::makePreventTouch();
    // Starting from shown_ lets close() interrupt the opening without a jump: caught at 0.4, the
    // panel runs from 0.4 to 0.
    const auto step = [this, from = shown_, shown](double progress) {
        if (blocker_) blocker_->toFront();  // On opening, the panel has joined the stage after it.
        show(std::lerp(from, shown, progress));
    };
    movement_ = animate(*this, {.time = options_.time, .ease = options_.ease}, step,
                        {*this, [this, onArrival = std::move(onArrival)] {
                             blocker_.reset();
                             onArrival();
                         }});
}

void ModalPanel::show(double shown) {
    shown_ = shown;
    // With a travel of 176, a `shown` of 0.25 puts the content 132 below its place, and 1 puts it
    // at 0.
    const double offset = (1 - shown) * options_.travel.value_or(screenHeight());
    switch (options_.entrance) {
        case ModalOptions::Entrance::Slide:
            content_.setY(offset);
            backdrop_.setAlpha(shown);
            break;
        case ModalOptions::Entrance::Uncover:
            content_.setY(offset);
            backdrop_.clipTo(screenRect().translated(0, offset));
            break;
        case ModalOptions::Entrance::Fade: setAlpha(shown); break;
    }
}

}  // namespace tollundra
