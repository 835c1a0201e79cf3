#include "server/game_status/probe.h"

#include <QHostInfo>

#include "server/game_status/list_ping_probe.h"
#include "server/game_status/pocket_ping_probe.h"
#include "server/game_status/reach.h"

namespace tollundra::server {

Probe& Probe::start(QObject& parent, const GameServer& server, const ProbeRules& rules, Done done) {
    Probe* probe = nullptr;
    if (server.protocol == StatusProtocol::ListPing) {
        probe = new ListPingProbe(parent, server, rules, std::move(done));
    } else {
        probe = new PocketPingProbe(parent, server, rules, std::move(done));
    }
    // Even an answer known at once, for a port or a name that cannot be asked, comes from the event loop, so that
    // `done` never runs inside `start`.
    QMetaObject::invokeMethod(
        probe, [probe] { probe->begin(); }, Qt::QueuedConnection);
    return *probe;
}

Probe::Probe(QObject& parent, GameServer server, const ProbeRules& rules, Done done)
    : QObject(&parent), server_(std::move(server)), rules_(rules), done_(std::move(done)) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { finish(answerSoFar()); });
}

void Probe::begin() {
    deadline_.start(rules_.deadline);
    if (server_.port == 0) return finish(std::nullopt);
    const QHostAddress literal(server_.host.trimmed());
    if (!literal.isNull()) return resolved({literal});

    const QString name = lookableName(server_.host);
    if (name.isEmpty()) return finish(std::nullopt);
    isLookingUp_ = true;
    QHostInfo::lookupHost(name, this, [this](const QHostInfo& info) {
        isLookingUp_ = false;
        if (isFinished()) return deleteLater();
        resolved(info.addresses());
    });
}

void Probe::resolved(const QList<QHostAddress>& addresses) {
    const auto mayAsk = [this](const QHostAddress& address) {
        const Reach reach = reachOf(address);
        return reach == Reach::Public || (reach == Reach::Private && rules_.reach == Reach::Private);
    };
    const auto address = std::ranges::find_if(addresses, mayAsk);
    if (address == addresses.end()) return finish(std::nullopt);
    ask(*address);
}

void Probe::finish(const GameAnswer& answer) {
    if (!done_) return;
    deadline_.stop();
    // Nothing the probe still holds may call back once it has answered.
    for (QObject* child : children()) child->disconnect(this);
    std::exchange(done_, nullptr)(answer);
    if (!isLookingUp_) deleteLater();
}

}  // namespace tollundra::server
