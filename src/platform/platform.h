// The root of the platform layer. It owns every service; code reaches each through the function in its own header,
// such as stage() or frameClock(), and seldom needs this one.
#pragma once

#include "platform/current.h"
#include "platform/display/display.h"
#include "platform/files.h"
#include "platform/input/pointer.h"
#include "platform/random.h"
#include "platform/time/clock.h"

namespace tollundra {

class NativeControls;
class Services;

struct PlatformSetup {
    QSizeF screenSize{375, 667};
    double pixelRatio = 1;
    FolderPaths folders;
    quint32 randomSeed = 0;
};

class Platform : public Current<Platform> {
public:
    // The ticker outlives the platform.
    Platform(PlatformSetup setup, Ticker& ticker, std::unique_ptr<Services> services);
    ~Platform();

    Ticker& ticker() { return ticker_; }
    const FolderPaths& folders() const { return folders_; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    Display& display() { return display_; }
    Pointer& pointer() { return pointer_; }
    Services& services() { return *services_; }
    NativeControls& nativeControls() { return *nativeControls_; }

private:
    void runFrame();

    Ticker& ticker_;
    FolderPaths folders_;
    Random random_;
    Clock clock_;
    Display display_;
    Pointer pointer_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<NativeControls> nativeControls_;
};

}  // namespace tollundra
