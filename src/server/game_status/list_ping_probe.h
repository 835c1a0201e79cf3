// Asks a PC game server over TCP: the server list ping, and the legacy ping when the server is too old for it.
#pragma once

#include <QTcpSocket>

#include "server/game_status/probe.h"

namespace tollundra::server {

class ListPingProbe : public Probe {
public:
    ListPingProbe(QObject& parent, GameServer server, Done done) : Probe(parent, std::move(server), std::move(done)) {}

private:
    void ask(const QHostAddress& address) override;
    void connectTo(const QHostAddress& address);
    void read();
    void ended();
    // A server too old for the list ping kicks its asker, or hangs up on it.
    bool mayBeOld() const;

    QTcpSocket* socket_ = nullptr;
    QHostAddress address_;
    QByteArray received_;
    bool isLegacy_ = false;
};

}  // namespace tollundra::server
