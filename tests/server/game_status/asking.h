// Asks a prober from a test, and waits a bounded time for the answer.
#pragma once

#include <future>

#include "server/game_status/prober.h"

namespace tollundra::server {

inline void PrintTo(const GameStatus& status, std::ostream* out) {
    *out << '"' << status.name.toStdString() << "\" " << status.online << '/' << status.limit;
    if (status.players) *out << " [" << status.players->join(", ").toStdString() << ']';
}

}  // namespace tollundra::server

namespace tollundra {

// One client that no test takes past its budget.
inline server::Asker anyAsker(server::Reach reach = server::Reach::Private) {
    return {.reach = reach, .client = "127.0.0.1", .probesPerMinute = 1'000'000};
}

// A future that the prober's thread fulfils.
inline std::future<server::GameAnswer> ask(server::GameStatusProber& prober, const server::GameServer& server,
                                           const server::Asker& asker = anyAsker()) {
    auto promise = std::make_shared<std::promise<server::GameAnswer>>();
    prober.ask(server, asker, [promise](const server::GameAnswer& answer) { promise->set_value(answer); });
    return promise->get_future();
}
inline std::future<server::GameAnswer> ask(server::GameStatusProber& prober, const server::GameServer& server,
                                           server::Reach reach) {
    return ask(prober, server, anyAsker(reach));
}

// Long enough for any probe under the sanitizers; a probe itself gives up long before.
inline server::GameAnswer awaited(std::future<server::GameAnswer> answer) {
    if (answer.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "no answer";
        return std::nullopt;
    }
    return answer.get();
}

inline server::GameAnswer answerOf(server::GameStatusProber& prober, const server::GameServer& server,
                                   const server::Asker& asker = anyAsker()) {
    return awaited(ask(prober, server, asker));
}
inline server::GameAnswer answerOf(server::GameStatusProber& prober, const server::GameServer& server,
                                   server::Reach reach) {
    return awaited(ask(prober, server, reach));
}

}  // namespace tollundra
