// Putting the app's folders in order at every start.
#pragma once

#include "platform/files.h"

namespace tollundra {

// Deletes the pictures that are fetched anew in every run, and those that an interrupted upload left behind.
void clearOldFiles();

// Takes the settings files of earlier versions into appdata(), and returns those that there were.
[[nodiscard]] std::vector<File> adoptOldSettings();
// Saves appdata() and only then deletes the adopted files, which stay for the next start when it cannot be saved.
void saveAdoptedSettings(const std::vector<File>& adopted);

void createMissingDocuments();
void createIfMissing(const File& file);

}  // namespace tollundra
