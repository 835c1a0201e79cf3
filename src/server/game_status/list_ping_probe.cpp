/*
 * Sends one request per connection and gives all bytes received so far to the reader for the ping
 * in use. A server that hangs up while mayBeOld() holds is asked once more, on a new socket, with
 * the legacy ping. Both tries share the one deadline that Probe started.
 */
#include "server/game_status/list_ping_probe.h"

#include "server/game_status/list_ping.h"

namespace tollundra::server {
namespace {

// Room for the framing around the largest reply.
constexpr qsizetype kMostReceived = kMostStatusBytes + 16;
constexpr char kKick = '\xFF';

}  // namespace

void ListPingProbe::ask(const QHostAddress& address) {
    address_ = address;
    connectTo(address);
}

void ListPingProbe::connectTo(const QHostAddress& address) {
    if (socket_ != nullptr) {
        // Disconnected first, so that aborting cannot call ended(); deleted later, since this may
        // run inside the old socket's own errorOccurred signal.
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
    }
    received_.clear();
    socket_ = new QTcpSocket(this);
    socket_->setReadBufferSize(kMostReceived);
    connect(socket_, &QTcpSocket::connected, this, [this] {
        const QString& host = server().host;
        socket_->write(isLegacy_ ? legacyPingRequest(host, server().port) : listPingRequest(host, server().port));
    });
    connect(socket_, &QTcpSocket::readyRead, this, &ListPingProbe::read);
    connect(socket_, &QTcpSocket::errorOccurred, this, &ListPingProbe::ended);
    socket_->connectToHost(address, server().port);
}

void ListPingProbe::read() {
    // Takes up to one byte past the limit, so that an overlong reply shows.
    received_ += socket_->read(kMostReceived + 1 - received_.size());
    if (received_.size() > kMostReceived) return finish(std::nullopt);
    const PingReading reading = isLegacy_ ? readLegacyPingReply(received_) : readListPingReply(received_);
    if (reading.reading == Reading::Complete) return finish(reading.status);
    // A malformed reply that starts with a kick waits for the hang-up, where ended() asks again.
    if (reading.reading == Reading::Malformed && !mayBeOld()) return finish(std::nullopt);
}

void ListPingProbe::ended() {
    const bool hungUp = socket_->error() == QAbstractSocket::RemoteHostClosedError;
    if (!hungUp || !mayBeOld()) return finish(std::nullopt);
    isLegacy_ = true;
    connectTo(address_);
}

bool ListPingProbe::mayBeOld() const { return !isLegacy_ && (received_.isEmpty() || received_[0] == kKick); }

}  // namespace tollundra::server
