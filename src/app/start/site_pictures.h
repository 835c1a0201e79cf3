// The pictures that the server's settings name. Each raises its gotImage() event when it has arrived.
#pragma once

namespace tollundra {

// These two fetch anew at every start.
void fetchCompanionIcons();
void fetchSectionBackgrounds();

// Fetches the sections' and platforms' icons that are not here yet, and starts their lists of seen uploads.
void prepareSections();

// For a moderator, once both the log-in and the settings are in. Calling it at other times is harmless.
void addModeratorsSection();

}  // namespace tollundra
