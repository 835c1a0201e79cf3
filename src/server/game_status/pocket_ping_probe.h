// Asks a Pocket Edition game server over UDP: the unconnected ping, and at the same time the query for its players.
#pragma once

#include <QUdpSocket>

#include "server/game_status/probe.h"

namespace tollundra::server {

class PocketPingProbe : public Probe {
public:
    PocketPingProbe(QObject& parent, GameServer server, Done done);

private:
    void ask(const QHostAddress& address) override;
    GameAnswer answerSoFar() const override { return pong_; }
    void send();
    void read();
    void take(const QByteArray& datagram);
    // Answers once the pong is in and the query has answered or given up.
    void finishWhenKnown();

    QUdpSocket socket_;
    QTimer resend_;
    QTimer queryGrace_;
    qint32 session_;
    std::optional<qint32> token_;
    GameAnswer pong_;
    std::optional<QStringList> players_;
    bool queryFailed_ = false;
};

}  // namespace tollundra::server
