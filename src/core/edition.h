// Which build this is, and what follows from that. The other settings are read from buildSettings().
#pragma once

#include <QString>

namespace tollundra {

struct Padding {
    double toppadding;     // The room of the sort and search bar.
    double bottompadding;  // The room of the free edition's banner.
};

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

// What a list keeps free at its ends.
Padding getPadding();

}  // namespace creator
}  // namespace tollundra
