// The companion server, running on a thread of its own from construction to destruction.
#pragma once

#include "server/dispatch/dispatcher.h"
#include "server/game_status/prober.h"
#include "server/http/listener.h"
#include "server/http/socket.h"
#include "server/storage/store.h"

namespace tollundra::server {

struct ServerOptions {
    StoreOptions store;
    QString host = "127.0.0.1";
    // 0 picks a free one.
    quint16 port = 0;
    // Fills a community that has no players yet with the sample.
    bool sample = false;
    // Hears the site's root as soon as connections are taken. They are answered once the sample has been made.
    std::function<void(const QString&)> onListening = [](const QString&) {};
    // Called on any of the server's threads, and on several at once.
    Dispatcher::Log log = [](const QString&) {};
    // Its number of connections from one address is the host's setting.
    ListenerLimits limits;
    // How long a game server may take to tell its live status.
    std::chrono::milliseconds gameStatusDeadline{2000};
};

class Server {
public:
    // Throws a Fault when it cannot start.
    explicit Server(const ServerOptions& options);

    // "http://HOST:PORT/"
    QString site() const { return "http://" + socket_.authority() + '/'; }

    Store& store() { return store_; }
    GameStatusProber& gameStatus() { return gameStatus_; }

private:
    Socket socket_;
    Store store_;
    // Outlives the listener, whose end waits for the requests that wait for a game server.
    GameStatusProber gameStatus_;
    Dispatcher dispatcher_;
    std::optional<Listener> listener_;
};

}  // namespace tollundra::server
