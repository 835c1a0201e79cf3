/*
 * Ties four screen names to screen classes in the Scenwright it is given; the seed list's name is
 * also the one PlatformChooser leaves for once the default platform has changed.
 */
#include "uploads/screens.h"

#include "framework/scenwright.h"
#include "uploads/default_platform_screen.h"
#include "uploads/seedlist/seed_list_screen.h"
#include "uploads/servers/servers_screen.h"
#include "uploads/stream/stream_screen.h"

namespace tollundra::uploads {

void registerScreens(Scenwright& scenwright) {
    scenwright.registerScreen<SeedListScreen>(screens::kSeedList);
    scenwright.registerScreen<ServersScreen>(screens::kServers);
    scenwright.registerScreen<StreamScreen>(screens::kStream);
    scenwright.registerScreen<DefaultPlatformScreen>(screens::kChangeDefaultSeedSection);
}

}  // namespace tollundra::uploads
