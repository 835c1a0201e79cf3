/*
 * Passes one Scenwright through each feature's registerScreens(); a feature left out of this list
 * has no screens to open by name.
 */
#include "app/screen_table.h"

#include "media/screens.h"
#include "messages/screens.h"
#include "uploadpage/screens.h"
#include "uploads/screens.h"
#include "users/screens.h"

namespace tollundra {

void registerScreens(Scenwright& scenwright) {
    uploads::registerScreens(scenwright);
    users::registerScreens(scenwright);
    uploadpage::registerScreens(scenwright);
    media::registerScreens(scenwright);
    messages::registerScreens(scenwright);
}

}  // namespace tollundra
