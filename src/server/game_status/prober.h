// Asks game servers for their live status, on a thread of its own with its own event loop, so that no thread that
// serves requests ever waits for a game server.
//
//     prober.ask({StatusProtocol::PocketPing, "play.oak.net", 19132}, asker, [](const GameAnswer& answer) {});
//
// A server is known by the address its name leads to and its port, so that every way of writing one address is one
// server to ask. Each answer is kept for a while, and a question about a server that is being asked waits for that
// answer instead of asking again. At most a few probes run at once, and as many others wait their turn; beyond that,
// a server is offline without being asked. Each client may start only so many probes a minute; beyond that, it hears
// what is known, or offline.
#pragma once

#include <QThread>

#include "server/game_status/name_lookup.h"
#include "server/game_status/probe.h"
#include "server/game_status/reach.h"

namespace tollundra::server {

struct ProberOptions {
    std::chrono::milliseconds deadline{2000};
    std::chrono::milliseconds kept{30'000};
    int mostAtOnce = 32;
    // Beyond this many servers waiting for their turn, a question is answered offline without asking. No more wait
    // than run, so every one that waits has its turn within a deadline, unless late lookups keep the places; either
    // way, it has its answer within two, offline if its turn has not come.
    int mostWaiting = 32;
    // A steady clock when empty.
    std::function<std::chrono::milliseconds()> clock;
    // lookUpHost when empty.
    Resolver resolve;
};

// A member that every initializer of its aggregate must give, having no default.
template <typename T>
struct Required {
    Required(T value) : value(value) {}
    operator T() const { return value; }
    T value;
};

// Who asks: how far they may go, and the client whose probes are counted together.
struct Asker {
    // The farthest reach of an address that may be asked: Public, or also Private.
    Reach reach = Reach::Private;
    // As Request::client names it.
    QByteArray client;
    // How many of the client's questions in a minute may be asked anew: each by a probe and, for a name, by the lookup
    // before it. Required, as none would leave every server offline.
    Required<int> probesPerMinute;
};

class GameStatusProber {
public:
    using Done = Probe::Done;

    explicit GameStatusProber(ProberOptions options = {});
    // Those still waiting hear that their servers are offline.
    ~GameStatusProber();
    GameStatusProber(const GameStatusProber&) = delete;
    GameStatusProber& operator=(const GameStatusProber&) = delete;

    // Safe from any thread. Addresses beyond the asker's reach are offline without asking. `done` is called once, on
    // the prober's thread, and must not block.
    void ask(const GameServer& server, const Asker& asker, Done done);

private:
    class Probes;

    QThread thread_;
    Probes* probes_;
};

}  // namespace tollundra::server
