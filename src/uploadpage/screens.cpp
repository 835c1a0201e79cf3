#include "uploadpage/screens.h"

#include "framework/scenwright.h"
#include "framework/screen_names.h"
#include "uploadpage/open_page.h"

namespace tollundra::uploadpage {

void registerScreens(Scenwright& scenwright) { scenwright.registerScreen(screens::kSeed, openPage); }

}  // namespace tollundra::uploadpage
