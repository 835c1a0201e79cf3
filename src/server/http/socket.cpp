/*
 * Opens the server's listening socket and turns clients' addresses into short byte strings that
 * can be compared. The constructor resolves the host, creates, binds and listens on the first
 * address found, and reads the port back last, since port 0 gets its number at the bind. A failure
 * on the way becomes a Fault that names the address asked for.
 */
#include "server/http/socket.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QScopeGuard>

#include "server/failures.h"

namespace tollundra::server {
namespace {

// An IPv6 host has colons of its own and needs brackets: "::1" and 8020 give "[::1]:8020".
QString authorityOf(const QString& host, quint16 port) {
    return QString(host.contains(':') ? "[%1]:%2" : "%1:%2").arg(host, QString::number(port));
}

quint16 boundPort(int descriptor) {
    // The port lies at the same place in the addresses of both families.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

}  // namespace

// IPv4, mapped or not, gives 4 bytes and IPv6 gives 9, the '6' and the 8 of its /64, so the two
// kinds cannot be equal. Another family gives an empty result.
QByteArray clientOf(const sockaddr& address) {
    if (address.sa_family == AF_INET) {
        const auto& ip = reinterpret_cast<const sockaddr_in&>(address).sin_addr;
        return {reinterpret_cast<const char*>(&ip), sizeof ip};
    }
    if (address.sa_family != AF_INET6) return {};
    const auto& ip = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    const QByteArray bytes(reinterpret_cast<const char*>(&ip), sizeof ip);
    constexpr qsizetype kNetwork = 8;
    return IN6_IS_ADDR_V4MAPPED(&ip) ? bytes.last(4) : '6' + bytes.first(kNetwork);
}

QByteArray networkOf(const sockaddr& address) {
    if (address.sa_family != AF_INET6) return {};
    const auto& ip = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    constexpr qsizetype kNetwork = 7;
    return IN6_IS_ADDR_V4MAPPED(&ip) ? QByteArray() : QByteArray(reinterpret_cast<const char*>(&ip), kNetwork);
}

Socket::Socket(const QString& host, quint16 port) {
    const auto fault = [&](const QString& why) {
        return Fault("cannot listen on " + authorityOf(host, port) + ": " + why);
    };

    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* address = nullptr;
    const int error = getaddrinfo(qPrintable(host), std::to_string(port).c_str(), &hints, &address);
    if (error != 0) throw fault(gai_strerror(error));
    const auto freeAddress = qScopeGuard([&] { freeaddrinfo(address); });

    descriptor_ = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    if (descriptor_ < 0 || setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(descriptor_, address->ai_addr, address->ai_addrlen) != 0 || listen(descriptor_, SOMAXCONN) != 0) {
        // The error text is read before close(), which may set errno anew. The socket is closed by
        // hand because a destructor does not run for an object whose constructor threw.
        const QString why = qt_error_string();
        close(descriptor_);
        throw fault(why);
    }
    authority_ = authorityOf(host, boundPort(descriptor_));
}

Socket::~Socket() { close(descriptor_); }

}  // namespace tollundra::server
