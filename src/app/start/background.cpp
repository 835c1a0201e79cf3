#include "app/start/background.h"

#include "core/app_data.h"
#include "core/display/built_in_backgrounds.h"
#include "core/globals.h"
#include "platform/display/group.h"
#include "platform/display/image.h"

namespace tollundra {
namespace {

// Every picture that the user picks gets a new number. Going back to the first keeps them from piling up.
File ownBackground(const File& picked) {
    const File kept = File::documents("custombg0.jpg");
    const bool isUsable = isPicture(picked) && picked.moveTo(kept);
    if (isUsable) {
        appdata().background = kept.name();
    } else {
        appdata().background = kRandomBackground;
    }
    // Until the app data on disk names the new file, the picture keeps the name that it does hold.
    if (!creator::updateAppData() && isUsable && kept.moveTo(picked)) {
        appdata().background = picked.name();
        return picked;
    }
    return isUsable ? kept : builtInBackground(kRandomBackground);
}

}  // namespace

void showBackground() {
    const auto* name = std::get_if<QString>(&appdata().background);
    globals().bgPath =
        name ? ownBackground(File::documents(*name)) : builtInBackground(std::get<int>(appdata().background));
    globals().bgMain = stage().add<Image>(At::topLeft(0, 0), globals().bgPath, screenWidth(), screenHeight());
}

}  // namespace tollundra
