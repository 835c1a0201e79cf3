#include "server/game_status/pocket_ping_probe.h"

#include <QNetworkDatagram>
#include <QRandomGenerator>

#include "server/game_status/pocket_ping.h"

namespace tollundra::server {
namespace {

// Once, in case the first datagrams were lost.
constexpr auto kResendAfter = std::chrono::milliseconds(600);
// Most servers never answer the query. Once the pong is in, the names are awaited only this much longer.
constexpr auto kQueryGrace = std::chrono::milliseconds(500);

}  // namespace

PocketPingProbe::PocketPingProbe(QObject& parent, GameServer server, Done done)
    : Probe(parent, std::move(server), std::move(done)),
      socket_(this),
      resend_(this),
      queryGrace_(this),
      // Servers read only the low four bits of each byte.
      session_(static_cast<qint32>(QRandomGenerator::global()->generate() & 0x0F0F0F0F)) {
    resend_.setSingleShot(true);
    queryGrace_.setSingleShot(true);
    connect(&resend_, &QTimer::timeout, this, &PocketPingProbe::send);
    connect(&queryGrace_, &QTimer::timeout, this, [this] {
        queryFailed_ = true;
        finishWhenKnown();
    });
    connect(&socket_, &QUdpSocket::connected, this, [this] {
        send();
        resend_.start(kResendAfter);
    });
    connect(&socket_, &QUdpSocket::readyRead, this, &PocketPingProbe::read);
    // Qt hides the refusal of a closed port from UDP sockets, so that looks like silence; other failures end it here.
    connect(&socket_, &QUdpSocket::errorOccurred, this, [this] { finish(pong_); });
}

void PocketPingProbe::ask(const QHostAddress& address) { socket_.connectToHost(address, server().port); }

void PocketPingProbe::send() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    if (!pong_)
        socket_.write(unconnectedPing(std::chrono::duration_cast<std::chrono::milliseconds>(now).count(),
                                      static_cast<quint64>(session_)));
    if (!token_) socket_.write(queryHandshake(session_));
}

void PocketPingProbe::read() {
    // A datagram may end the probe, and those after it then go unread.
    while (!isFinished() && socket_.hasPendingDatagrams()) {
        if (socket_.pendingDatagramSize() > kMostDatagramBytes) return finish(std::nullopt);
        take(socket_.receiveDatagram(kMostDatagramBytes).data());
    }
}

void PocketPingProbe::take(const QByteArray& datagram) {
    switch (datagram.isEmpty() ? '\xFF' : datagram[0]) {
        case kPongPacket:
            pong_ = readPong(datagram);
            if (!pong_) return finish(std::nullopt);
            break;
        case kChallengePacket:
            token_ = readChallenge(datagram, session_);
            if (token_) {
                socket_.write(fullStatRequest(session_, *token_));
            } else {
                queryFailed_ = true;
            }
            break;
        case kFullStatPacket:
            players_ = readFullStat(datagram, session_);
            queryFailed_ = !players_;
            break;
        default: return finish(std::nullopt);
    }
    finishWhenKnown();
}

void PocketPingProbe::finishWhenKnown() {
    if (!pong_) return;
    if (players_ || queryFailed_) {
        GameStatus status = *pong_;
        status.players = players_;
        return finish(status);
    }
    if (!queryGrace_.isActive()) queryGrace_.start(kQueryGrace);
}

}  // namespace tollundra::server
