/*
 * Takes a favourite's row through four states: a left swipe leads from Hidden to Showing, a first
 * tap to PreRemove and a second to Loading, while a right swipe leads back to Hidden from the two
 * in between. The state is kept in the row and not in its view, so render can restore the button
 * for whatever state it finds. A request that succeeds ends in leaveList, one that fails in
 * PreRemove again.
 */
#include "uploads/seedlist/favorite_row.h"

#include "platform/time/timers.h"
#include "uploads/api.h"

namespace tollundra::uploads {
namespace {

Tween slideTo(double x) { return {.time = 200ms, .ease = Ease::InOutQuad, .x = x}; }

}  // namespace

void FavoriteRow::render(RowView& view) {
    UploadRow::render(view);
    if (removeFavStatus_ == State::Hidden) return;

    addButton(view);
    // Set at once, without a slide, because the row was already open before this view was drawn.
    view.setX(-UnfavoriteButton::kWidth);
    if (removeFavStatus_ == State::PreRemove) button_->breakHeart(false);
    if (removeFavStatus_ == State::Loading) button_->showWaiting();
}

void FavoriteRow::onEvent(RowEvent event) {
    // Loading counts as neither open nor hidden, so no swipe can move the button while the request
    // runs.
    const bool isOpen = removeFavStatus_ == State::Showing || removeFavStatus_ == State::PreRemove;
    if (event == RowEvent::SwipeLeft && removeFavStatus_ == State::Hidden) reveal();
    if (event == RowEvent::SwipeRight && isOpen) conceal();
    UploadRow::onEvent(event);
}

void FavoriteRow::addButton(RowView& view) {
    // At x = width() the button lies just beyond the row's right edge; shifting the view by -40
    // brings it in.
    button_ = view.add<UnfavoriteButton>(At::topLeft(width(), 0), height(),
                                         Callback<void()>(*this, [this] { handleRelease(); }));
}

void FavoriteRow::reveal() {
    removeFavStatus_ = State::Showing;
    addButton(*view());
    transitions::to(*view(), slideTo(-UnfavoriteButton::kWidth), BlockTouch::Yes);
}

void FavoriteRow::conceal() {
    removeFavStatus_ = State::Hidden;
    // The button is disposed of only after the slide, so that it stays visible on its way out.
    transitions::to(*view(), slideTo(0), BlockTouch::Yes, {*this, [this] { dispose(button_); }});
}

void FavoriteRow::handleRelease() {
    if (removeFavStatus_ == State::Showing) {
        removeFavStatus_ = State::PreRemove;
        button_->breakHeart(true);
        return;
    }
    removeFavStatus_ = State::Loading;
    button_->showWaiting();
    // After a failure, which the request layer has shown, the option stands ready for another try.
    const auto offerAgain = [this] {
        removeFavStatus_ = State::PreRemove;
        // Drawing anew replaces the waiting button, whose touch is disabled, by an armed one.
        if (view()) redraw();
    };
    api::addFav(
        *this, WireId(upload()->id), [this](bool) { slideAway(); }, offerAgain);
}

void FavoriteRow::slideAway() {
    if (!view()) {
        leaveList();
        return;
    }
    // The row must go even if its view is dropped on the way, which would end the slide without completing it.
    constexpr Millis kTime = 160ms;
    transitions::to(*view(), {.time = kTime, .ease = Ease::InQuad, .x = -view()->width()}, BlockTouch::Yes);
    after(*this, kTime, [this] { leaveList(); });
}

void FavoriteRow::leaveList() {
    table().deleteRow(*this);
    list_.forget(upload());
}

}  // namespace tollundra::uploads
