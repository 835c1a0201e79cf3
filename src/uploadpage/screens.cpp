/*
 * Ties two screen names to the functions that build them; the reports screen is made anew each
 * time its function is called.
 */
#include "uploadpage/screens.h"

#include "framework/scenwright.h"
#include "framework/screen_names.h"
#include "uploadpage/open_page.h"
#include "uploadpage/reports/reports_screen.h"

namespace tollundra::uploadpage {

void registerScreens(Scenwright& scenwright) {
    scenwright.registerScreen(screens::kSeed, openPage);
    scenwright.registerScreen(screens::kReports, [] { return std::make_unique<ReportsScreen>(); });
}

}  // namespace tollundra::uploadpage
