#include "server/game_status/probe.h"

#include "server/game_status/list_ping_probe.h"
#include "server/game_status/pocket_ping_probe.h"

namespace tollundra::server {

Probe& Probe::start(QObject& parent, const GameServer& server, const QHostAddress& address,
                    std::chrono::milliseconds deadline, Done done) {
    Probe* probe = nullptr;
    if (server.protocol == StatusProtocol::ListPing) {
        probe = new ListPingProbe(parent, server, std::move(done));
    } else {
        probe = new PocketPingProbe(parent, server, std::move(done));
    }
    // Even an answer known at once, for a port that cannot be asked, comes from the event loop, so that `done` never
    // runs inside `start`.
    QMetaObject::invokeMethod(
        probe, [probe, address, deadline] { probe->begin(address, deadline); }, Qt::QueuedConnection);
    return *probe;
}

Probe::Probe(QObject& parent, GameServer server, Done done)
    : QObject(&parent), server_(std::move(server)), done_(std::move(done)) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { finish(answerSoFar()); });
}

void Probe::begin(const QHostAddress& address, std::chrono::milliseconds deadline) {
    deadline_.start(deadline);
    if (server_.port == 0) return finish(std::nullopt);
    ask(address);
}

void Probe::finish(const GameAnswer& answer) {
    if (!done_) return;
    deadline_.stop();
    // Nothing the probe still holds may call back once it has answered.
    for (QObject* child : children()) child->disconnect(this);
    std::exchange(done_, nullptr)(answer);
    deleteLater();
}

}  // namespace tollundra::server
