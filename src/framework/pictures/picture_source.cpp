/*
 * Tries a picture's addresses one after another and tells everybody who waits once the outcome is
 * settled.
 */
#include "framework/pictures/picture_source.h"

#include "platform/display/image.h"
#include "platform/net/http.h"

namespace tollundra {

void PictureSource::fetch(Callback<void()> onSettled) {
    if (isSettled()) {
        onSettled();
        return;
    }
    // Joins the queue first, because tryNextAddress() may settle at once and empties the queue
    // then.
    waiting_.push_back(std::move(onSettled));
    if (state_ == State::Untried) tryNextAddress();
}

void PictureSource::tryNextAddress() {
    // The file decides, whatever the download reported.
    const bool isThere = isPicture(file_);
    if (!isThere && !addresses_.isEmpty()) {
        state_ = State::Downloading;
        download(*this, addresses_.takeFirst(), file_, [this](bool) { tryNextAddress(); });
        return;
    }

    state_ = isThere ? State::Present : State::Missing;
    for (const auto& onSettled : std::exchange(waiting_, {})) onSettled();
}

}  // namespace tollundra
