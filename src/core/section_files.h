// Where the icons and backgrounds of the server's sections are kept once they have been downloaded.
#pragma once

#include "platform/files.h"

namespace tollundra {

// The name in lower case, without anything but its ASCII letters and digits.
QString fileKey(const QString& name);

File sectionIconFile(const QString& section);
File platformIconFile(const QString& section, const QString& platform);
File sectionBackgroundFile(const QString& section);

// The uploads that the user has opened: one list for each platform of Seeds, and one for each other section.
File seenListFile(const QString& name);

}  // namespace tollundra
