// One question to one game server at one address, on the prober's thread, within a deadline.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "server/game_status/game_server.h"
#include "server/game_status/status.h"

namespace tollundra::server {

class Probe : public QObject {
public:
    using Done = std::function<void(const GameAnswer&)>;

    // Asks `server`, whose name its protocol may send along, at `address`, once the event loop runs. `done` is called
    // once, from the event loop and never inside `start`, and the probe then deletes itself.
    static Probe& start(QObject& parent, const GameServer& server, const QHostAddress& address,
                        std::chrono::milliseconds deadline, Done done);

protected:
    Probe(QObject& parent, GameServer server, Done done);

    // Called once.
    virtual void ask(const QHostAddress& address) = 0;
    // What the probe has when time is up; offline unless it says otherwise.
    virtual GameAnswer answerSoFar() const { return std::nullopt; }

    // Ends the probe; later calls do nothing.
    void finish(const GameAnswer& answer);
    bool isFinished() const { return !done_; }

    const GameServer& server() const { return server_; }

private:
    void begin(const QHostAddress& address, std::chrono::milliseconds deadline);

    GameServer server_;
    Done done_;
    QTimer deadline_;
};

}  // namespace tollundra::server
