// Which build this is, and what follows from that. The other settings are read from buildSettings().
#pragma once

#include <QString>

namespace tollundra {

// "Tollundra Pro" or "Tollundra Lite".
QString editionName();

// The suffix of the full-screen pictures that fit this device, such as "-667h". Empty when it has none of its own.
QString imgSuff();

namespace creator {

// True for the paid edition.
bool getAppType();
int getLatestAppVersion();

QString getSite();  // Ends in "/".
QString getScriptFile();
qint64 getAppId();
QString getAppIdentifier();
QString getfbid();

}  // namespace creator
}  // namespace tollundra
