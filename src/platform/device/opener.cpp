/*
 * Each function checks the scheme by its own rule, and `&&` lets the address reach the device's
 * opener only when that check holds.
 */
#include "platform/device/opener.h"

#include "platform/device/services.h"
#include "platform/net/address.h"

namespace tollundra {

bool openAddress(const QString& address) {
    const bool isAllowed = isWebAddress(address) || isAppLink(address) || schemeOf(address) == "mailto";
    return isAllowed && services().opener().open(address);
}

bool openWebAddress(const QString& address) { return isWebAddress(address) && services().opener().open(address); }

bool openCompanionApp(const QString& address) {
    const QString scheme = schemeOf(address);
    // A false result therefore doesn't tell a refusal from a failed opening.
    return !scheme.isEmpty() && scheme != "file" && services().opener().open(address);
}

}  // namespace tollundra
