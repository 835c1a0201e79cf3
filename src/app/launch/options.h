// The program's command line.
#pragma once

#include <QStringList>
#include <stdexcept>

#include "platform/device/device_facts.h"
#include "platform/device/push.h"
#include "platform/device/setting_values.h"

namespace tollundra {

// Why the app cannot start, in one line for the user.
struct LaunchError : std::runtime_error {
    explicit LaunchError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

struct Options {
    std::optional<QString> reply;  // What --help or --version asked for: print it and stop.

    std::optional<QString> site;
    std::optional<QString> dataDir;
    std::optional<QString> player;
    bool signedOut = false;
    std::optional<Edition> edition;
    DeviceFacts device;
    QString link;
    // The push notification that the app was launched with, as a click on its notice launches it.
    std::optional<PushNotification> notification;
    // Shows the device's notifications on the desktop in place of a window.
    bool runsNotifier = false;

    // What was wrong but ignored, a line each.
    QStringList warnings;
};

// The first argument is the program's name. Throws a LaunchError.
Options parseOptions(const QStringList& arguments);

// The shipped settings, under those of the data folder, under the options. Throws when they cannot be used.
SettingValues loadSettings(const Options& options, const QString& dataDir);

}  // namespace tollundra
