// Which addresses a game server may have for the server to ask it, so that the server is no tool against others.
#pragma once

#include <QHostAddress>

namespace tollundra::server {

enum class Reach {
    // Anywhere on the internet.
    Public,
    // Loopback, a private or shared network, link-local: the host's own setting decides.
    Private,
    // Unspecified, multicast, broadcast and reserved addresses, which no game server has.
    Never,
};

Reach reachOf(const QHostAddress& address);

// The address in one form for each place it leads to: an IPv4 address mapped into IPv6 as that IPv4 address.
QHostAddress sameAddress(const QHostAddress& address);

// The name in the form a resolver takes, or "" when it is none to look up: no host name, or one under a domain that
// is reserved for examples and tests, which leads nowhere.
QString lookableName(const QString& host);

}  // namespace tollundra::server
