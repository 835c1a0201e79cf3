// The app itself. It runs on the current platform from construction to destruction, and leaves nothing on it.
#pragma once

#include <memory>

#include "app/launch_options.h"

namespace tollundra {

// Whoever makes it then reports systemEvents().onStart.
class App {
public:
    explicit App(LaunchOptions launch = {});
    ~App();

private:
    class Shell;

    std::unique_ptr<Shell> shell_;
};

}  // namespace tollundra
