// The app itself. It runs on the current platform from construction to destruction.
#pragma once

#include <QString>
#include <optional>

#include "core/core.h"
#include "platform/device/push.h"

namespace tollundra {

// What launched the app, if not the user's own tap.
struct LaunchOptions {
    QString url;
    std::optional<PushNotification> notification;
};

// Whoever makes it then reports systemEvents().onStart.
class App {
public:
    explicit App(LaunchOptions launch = {}) : launch_(std::move(launch)) {}

private:
    LaunchOptions launch_;
    Core core_;
};

}  // namespace tollundra
