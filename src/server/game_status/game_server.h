// A game server to ask: where it is and which protocol it speaks.
#pragma once

#include <QString>
#include <tuple>

namespace tollundra::server {

enum class StatusProtocol {
    // The PC game's, over TCP.
    ListPing,
    // The Pocket Edition's, over UDP.
    PocketPing,
};

struct GameServer {
    bool operator<(const GameServer& other) const {
        return std::tie(protocol, host, port) < std::tie(other.protocol, other.host, other.port);
    }

    StatusProtocol protocol = StatusProtocol::ListPing;
    // A host name or an address, as its upload gives it. The prober asks a name in lower case, without blanks.
    QString host;
    quint16 port = 0;
};

}  // namespace tollundra::server
