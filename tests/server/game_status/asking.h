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

// A future that the prober's thread fulfils.
inline std::future<server::GameAnswer> ask(server::GameStatusProber& prober, const server::GameServer& server,
                                           server::Reach reach = server::Reach::Private) {
    auto promise = std::make_shared<std::promise<server::GameAnswer>>();
    prober.ask(server, reach, [promise](const server::GameAnswer& answer) { promise->set_value(answer); });
    return promise->get_future();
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
                                   server::Reach reach = server::Reach::Private) {
    return awaited(ask(prober, server, reach));
}

}  // namespace tollundra
