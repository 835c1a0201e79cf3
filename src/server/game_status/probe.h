// One question to one game server, on the prober's thread: from the host's name to the answer, within a deadline.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "server/game_status/game_server.h"
#include "server/game_status/reach.h"
#include "server/game_status/status.h"

namespace tollundra::server {

struct ProbeRules {
    // The farthest reach of an address that may be asked: Public, or also Private.
    Reach reach = Reach::Private;
    // From the start of the name's lookup to the answer.
    std::chrono::milliseconds deadline{2000};
};

class Probe : public QObject {
public:
    using Done = std::function<void(const GameAnswer&)>;

    // Starts once the event loop runs. `done` is called once, from the event loop and never inside `start`, and the
    // probe then deletes itself: at once, or when the lookup of its name ends, which nothing can stop once it runs.
    // Counting the probes alive therefore also bounds the lookups that a slow resolver piles up.
    static Probe& start(QObject& parent, const GameServer& server, const ProbeRules& rules, Done done);

protected:
    Probe(QObject& parent, GameServer server, const ProbeRules& rules, Done done);

    // Called once, with an address that may be asked.
    virtual void ask(const QHostAddress& address) = 0;
    // What the probe has when time is up; offline unless it says otherwise.
    virtual GameAnswer answerSoFar() const { return std::nullopt; }

    // Ends the probe; later calls do nothing.
    void finish(const GameAnswer& answer);
    bool isFinished() const { return !done_; }

    const GameServer& server() const { return server_; }
    const ProbeRules& rules() const { return rules_; }

private:
    void begin();
    void resolved(const QList<QHostAddress>& addresses);

    GameServer server_;
    ProbeRules rules_;
    Done done_;
    QTimer deadline_;
    bool isLookingUp_ = false;
};

}  // namespace tollundra::server
