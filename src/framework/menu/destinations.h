// The places to which the side menu leads. Each starts a new history in the navigation state.
#pragma once

#include <QString>

#include "platform/lifetime.h"

namespace tollundra::menu {

struct Destination {
    QString screen;
    std::function<void()> prepare;  // Writes the navigation state, right before the screen changes.
};

// How a part of the menu has it slide shut and change the screen.
using Leave = Callback<void(const Destination&)>;

Destination ownProfile();
Destination ownUploads();
Destination stream();
Destination privateMessages();
Destination userSearch(const QString& text);

// A branch of the content tree.
Destination section(const QString& name);
// One of the app's own screens, titled `label`.
Destination page(const QString& screen, const QString& label);

}  // namespace tollundra::menu
