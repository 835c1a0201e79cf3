// The gates that an address from outside passes before it is fetched, shown or opened.
#pragma once

#include <QString>

namespace tollundra {

// In lower case and without its colon; empty for a bare path.
QString schemeOf(const QString& address);

// An http or https address with a host. Nothing else is downloaded or shown in a web view.
bool isWebAddress(const QString& address);

// A link of the app's own scheme. Keep these as raw text: a URL parser would lower-case their share code.
bool isAppLink(const QString& address);

}  // namespace tollundra
