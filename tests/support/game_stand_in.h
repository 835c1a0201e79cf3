// Game servers for tests: each on a loopback port of its own, answering status questions as the test scripts them,
// on a thread of their own so that they answer while the test waits.
//
//     StandInGameServers games;
//     const quint16 port = games.addUdp(pocketServer("Oak Valley", 7, 20, QStringList{"Ada", "Bo"}));
#pragma once

#include <QByteArrayList>
#include <QStringList>
#include <QThread>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class QObject;

namespace tollundra {

struct TcpAnswer {
    QByteArray bytes;
    bool hangUp = false;
};
// Called with all that one connection has received so far, until it gives an answer; then the connection gets no
// further calls. Nothing means: wait for more.
using TcpScript = std::function<std::optional<TcpAnswer>(const QByteArray& received)>;
// The datagrams sent back for one that arrived.
using UdpScript = std::function<QByteArrayList(const QByteArray& datagram)>;

class StandInGameServers {
public:
    StandInGameServers();
    ~StandInGameServers();
    StandInGameServers(const StandInGameServers&) = delete;
    StandInGameServers& operator=(const StandInGameServers&) = delete;

    // Each returns the port of a new server on 127.0.0.1.
    quint16 addTcp(TcpScript script);
    quint16 addUdp(UdpScript script);

    // Until released, the TCP servers keep the answers they have made; then they send them all, and later ones at once.
    void hold();
    void release();

    // Connections accepted and datagrams received, over all the servers.
    int contacts() const;
    // False when there have not been that many after a long while.
    bool awaitContacts(int count) const;

private:
    void contacted();

    QThread thread_;
    QObject* home_;
    // Touched only on the servers' thread.
    bool isHeld_ = false;
    std::vector<std::function<void()>> held_;
    mutable std::mutex mutex_;
    mutable std::condition_variable contacted_;
    int contacts_ = 0;
};

// The PC game's server list ping: the status JSON once the status request is in. Servers too old for it are below.
TcpScript listPingServer(const QByteArray& statusJson);
QByteArray listPingStatus(const QString& description, int online, int limit);
// Frames bytes as the list ping does: a VarInt length, then the bytes.
QByteArray framed(const QByteArray& bytes);
QByteArray varInt(quint32 value);
// Hangs up on the list ping, as servers before it did, and answers the legacy ping with this text in a kick packet.
TcpScript oldPcServer(const QString& kickText);

// The Pocket Edition's: a pong with this name and these counts, and the query's names when there are any.
UdpScript pocketServer(const QString& name, int online, int limit, std::optional<QStringList> players = {});
QByteArray pong(const QByteArray& serverId);

// Takes everything and answers nothing.
inline TcpScript silentTcp() {
    return [](const QByteArray&) { return std::optional<TcpAnswer>(); };
}
inline UdpScript silentUdp() {
    return [](const QByteArray&) { return QByteArrayList(); };
}

}  // namespace tollundra
