// A listening TCP socket. It is opened before anything else, so that a port in use stops the start early.
#pragma once

#include <QByteArray>
#include <QString>

struct sockaddr;

namespace tollundra::server {

// Whom a client's address counts as, where a bound is per client: an IPv4 address, or an IPv6 network of /64, as a
// provider hands one to a phone or a home whole. An IPv4 address mapped into IPv6 counts as that IPv4 address.
QByteArray clientOf(const sockaddr& address);

// The IPv6 network of /56 that a client's address lies in, as a provider may hand one to a home whole; empty for an
// IPv4 address.
QByteArray networkOf(const sockaddr& address);

class Socket {
public:
    // Port 0 picks a free one. Throws a Fault when the address cannot be had.
    Socket(const QString& host, quint16 port);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int descriptor() const { return descriptor_; }

    // "HOST:PORT", with the port that was picked.
    const QString& authority() const { return authority_; }

private:
    int descriptor_ = -1;
    QString authority_;
};

}  // namespace tollundra::server
