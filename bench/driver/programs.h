// Runs the measured programs and collects their readings.
#pragma once

#include <QTemporaryDir>
#include <map>

#include "driver/community.h"
#include "driver/samples.h"

namespace tollundra::bench {

// By name. "start" holds the milliseconds from launching a program to its first reading.
using Readings = std::map<QString, Samples>;

// These add to `readings`, and throw when the program fails.
void runEmptyWindow(Readings& readings);

// A new installation of the app, whose files last from one run to the next.
class Device {
public:
    explicit Device(Community& community);

    void run(const QString& scenario, Readings& readings) const;
    Readings run(const QString& scenario) const;

private:
    QString site_;
    QTemporaryDir folder_;
};

}  // namespace tollundra::bench
