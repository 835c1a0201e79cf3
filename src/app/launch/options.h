// The program's command line.
#pragma once

#include <QStringList>
#include <stdexcept>

#include "platform/device/device_facts.h"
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
};

// The first argument is the program's name. Throws a LaunchError.
Options parseOptions(const QStringList& arguments);

// The shipped settings, under those of the data folder, under the options. Throws when they cannot be used.
SettingValues loadSettings(const Options& options, const QString& dataDir);

}  // namespace tollundra
