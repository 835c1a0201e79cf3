// Where the icons and backgrounds of the server's sections are kept once they have been downloaded.
#pragma once

#include "platform/files.h"

namespace tollundra {

// The name in lower case, without anything but its ASCII letters and digits.
QString fileKey(const QString& name);

File sectionIconFile(const QString& section);
File platformIconFile(const QString& section, const QString& platform);
File sectionBackgroundFile(const QString& section);

}  // namespace tollundra
