// Links of the app's own scheme: "tollundra://s<share code>", "tollundra://u/<usertag>" and "tollundra://@<usertag>".
#pragma once

#include <QString>

namespace tollundra {

struct LinkOptions {
    bool resetAppOnFailure = false;  // A missing upload leads to the upload list.
};

// Starts opening the screen that the link names. False, and nothing happens, for a link of another form.
bool handleAppLink(const QString& link, LinkOptions options = {});

}  // namespace tollundra
