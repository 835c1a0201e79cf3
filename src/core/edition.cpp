/*
 * Answers from the build settings and the device's facts at each call and stores nothing itself.
 */
#include "core/edition.h"

#include "platform/device/build_settings.h"
#include "platform/device/device_facts.h"
#include "protocol/constants.h"

namespace tollundra {

QString editionName() { return creator::getAppType() ? "Tollundra Pro" : "Tollundra Lite"; }

QString imgSuff() {
    const DeviceFacts& device = deviceFacts();
    // Decided before the height is looked at, so every iPad gets the same suffix.
    if (device.model == "iPad") return "-Portrait";
    if (device.model != "iPhone" && device.model != "iPod touch") return {};
    // Only an exact height in pixels counts: 1334 gives "-667h", while 1335 gives none and so
    // leads to the pictures without a suffix.
    switch (device.pixelHeight) {
        case 1136: return "-568h";
        case 1334: return "-667h";
        case 1920: return "-736h";
        default: return {};
    }
}

namespace creator {

bool getAppType() { return buildSettings().isPaidApp; }
int getLatestAppVersion() { return kBuildNumber; }

QString getSite() { return buildSettings().site; }
QString getScriptFile() { return buildSettings().appScriptFile; }
qint64 getAppId() { return buildSettings().appleAppID; }
QString getAppIdentifier() { return buildSettings().appIdentifier; }
QString getfbid() { return buildSettings().facebookAppId; }

}  // namespace creator
}  // namespace tollundra
