// Putting the app's folders in order at every start.
#pragma once

#include "platform/files.h"

namespace tollundra {

// Deletes the pictures that are fetched anew in every run, and those that an interrupted upload left behind.
void clearOldFiles();

// Takes the settings files of earlier versions into appdata(), and tells whether there were any.
[[nodiscard]] bool adoptOldSettings();

void createMissingDocuments();
void createIfMissing(const File& file);

}  // namespace tollundra
