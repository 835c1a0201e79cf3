/*
 * Builds the platform's parts, runs them once per frame on the ticker's call, and backs the free
 * functions that reach them through the current Platform.
 */
#include "platform/platform.h"

#include <QDir>

#include "platform/device/services.h"
#include "platform/native/native_controls.h"

namespace tollundra {

Platform::Platform(PlatformSetup setup, Ticker& ticker, std::unique_ptr<Services> services)
    : ticker_(ticker),
      folders_(std::move(setup.folders)),
      random_(setup.randomSeed),
      clock_(ticker),
      display_(setup.screenSize, setup.pixelRatio),
      pointer_(display_),
      services_(std::move(services)),
      nativeControls_(std::make_unique<NativeControls>(display_.systemLayer())) {
    QDir().mkpath(folders_.documents);
    QDir().mkpath(folders_.temporary);
    ticker_.setFrameHandler([this] { runFrame(); });
}

Platform::~Platform() {
    display_.clear();
    // The ticker lives on, so it must drop the handler that holds `this`. It gets a function that
    // does nothing, since the ticker calls its handler unchecked.
    ticker_.setFrameHandler([] {});
}

void Platform::runFrame() {
    // Changes are announced last, so that those made by the pointer and the clock go out in this
    // same frame.
    pointer_.flushMove();
    clock_.runFrame();
    display_.freeRemoved();
    display_.announceChanges();
}

Clock& frameClock() { return Platform::current().clock(); }
Display& display() { return Platform::current().display(); }
Pointer& pointer() { return Platform::current().pointer(); }
NativeControls& nativeControls() { return Platform::current().nativeControls(); }
int randomBetween(int lowest, int highest) { return Platform::current().random().between(lowest, highest); }

}  // namespace tollundra
