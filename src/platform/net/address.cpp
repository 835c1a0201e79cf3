/*
 * Reads an address's scheme with a regular expression, and tells web addresses and the app's own
 * links from the rest.
 */
#include "platform/net/address.h"

#include <QRegularExpression>
#include <QUrl>

#include "protocol/constants.h"

namespace tollundra {

QString schemeOf(const QString& address) {
    static const QRegularExpression kScheme("^([A-Za-z][A-Za-z0-9+.-]*):");
    return kScheme.match(address).captured(1).toLower();
}

bool isWebAddress(const QString& address) {
    const QString scheme = schemeOf(address);
    if (scheme != "http" && scheme != "https") return false;
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty();
}

bool isAppLink(const QString& address) { return address.startsWith(kUrlScheme, Qt::CaseInsensitive); }

}  // namespace tollundra
