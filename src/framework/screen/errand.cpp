/*
 * Runs outside navigation in a group on the stage, once no screen change is under way, and opens
 * the upload list if that leaves the user without a screen.
 */
#include "framework/screen/errand.h"

#include "core/app_events.h"
#include "framework/screen/screen.h"

namespace tollundra {

// A running change counts too, because the current name stays empty until the first screen is in.
bool hasFirstScreen() { return scenwright::isBusy() || !scenwright::currentName().isEmpty(); }

void ensureFirstScreen() {
    if (hasFirstScreen()) return;
    creator::restore(screens::kSeedList);
    scenwright::changeScene(screens::kSeedList);
}

void returnToUploadList() {
    creator::restore(screens::kSeedList);
    leaveFor(screens::kSeedList);
}

void Errand::start(const std::function<void(Errand&)>& work) {
    scenwright::whenIdle(stage(), [work] { work(stage().add<Errand>()); });
}

Errand::Errand() {
    creator::listenOnce(*this, kClearLocalTimersAndListeners, [this] { remove(); });
}

void Errand::stopBlocking() {
    indicator_.reset();
    ensureFirstScreen();
}

void Errand::end() {
    remove();
    ensureFirstScreen();
}

}  // namespace tollundra
