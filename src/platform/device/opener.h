// Handing addresses to other programs. The functions give false for an address that is refused or has no handler.
#pragma once

#include <QString>

namespace tollundra {

// Opens only http, https, mailto and the app's own links, which come back through systemEvents().
bool openAddress(const QString& address);
// Opens only http and https: for addresses from outside that may be nothing else, such as those of announcements.
bool openWebAddress(const QString& address);

// Starts another app by its scheme, which may be any but "file:". A bare path is refused.
bool openCompanionApp(const QString& address);

// What stands behind the gates.
class Opener {
public:
    virtual ~Opener() = default;

    virtual bool open(const QString& address) = 0;
};

}  // namespace tollundra
