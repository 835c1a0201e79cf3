// What is done to the app while it is measured. Each scenario prints its readings (probe/readings.h).
#pragma once

#include "measured_app/user.h"

namespace tollundra::bench {

// These run in real time.
void showFirstRows(DesktopApp& app);
void countIdlePaints(DesktopApp& app);

// "frame" for each of the app's frames, in turns with "direct" for the yardstick's.
void scrollNewRows(User& user);
void scrollComments(User& user);
void openPages(User& user);

// "frame" for each frame up and down the last rows of a list of that length.
void scrollLastRows(User& user, size_t rows);

// "peak" after 1,000 rows and 20 pages; "before" and "after" 500 more screen changes.
void browse(User& user);

}  // namespace tollundra::bench
