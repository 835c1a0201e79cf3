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

// The addresses of the host's own network interfaces, as the system lists them now.
QList<QHostAddress> interfaceAddresses();

// Which addresses may be asked on a host with these addresses of its own. Those count as private, whatever range they
// lie in: asking one asks the host itself, which a host that keeps to the internet does not want either.
class Reachability {
public:
    explicit Reachability(const QList<QHostAddress>& hostAddresses);

    Reach of(const QHostAddress& address) const;
    // Whether an address may be asked by one who may go as far as `farthest`: Public, or also Private.
    bool mayAsk(const QHostAddress& address, Reach farthest) const;

private:
    // As sameAddress() gives them.
    QList<QHostAddress> hostAddresses_;
};

// The address in one form for each place it leads to: an IPv4 address mapped into IPv6 as that IPv4 address.
QHostAddress sameAddress(const QHostAddress& address);

// The name in the form a resolver takes, or "" when it is none to look up: no host name, or one under a domain that
// is reserved for examples and tests, which leads nowhere.
QString lookableName(const QString& host);

}  // namespace tollundra::server
