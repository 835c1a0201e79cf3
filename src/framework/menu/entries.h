// Which entries the side menu has, and in which order.
#pragma once

#include "framework/menu/destinations.h"

namespace tollundra {
class TableView;
}

namespace tollundra::menu {

// `category` is that of the screen to which the menu belongs.
void addEntries(TableView& list, const QString& category, const Leave& leave);

// Ends the sections with the moderators' two entries, if the user is one and they are not there yet.
void addModeratorEntries(TableView& list, const QString& category, const Leave& leave);

}  // namespace tollundra::menu
