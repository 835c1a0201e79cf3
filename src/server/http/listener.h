// HTTP on a socket: one event-driven thread that reads whole requests, hands them to a responder, and sends the
// replies it is given. A request waits for its reply without holding any thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "server/http/answer.h"

namespace tollundra::server {

class Socket;

// None of these may throw or block.
class Responder {
public:
    virtual ~Responder() = default;

    // Asked on the listener's thread before the body is read.
    virtual qsizetype bodyLimit(const Request& request) const = 0;
    // Called on the listener's thread once the request has arrived whole.
    virtual void respond(Request request, Answer answer) = 0;
    // For a request whose body was not accepted, on the listener's thread, or whose body has not arrived whole in
    // time, on another. That one has no body.
    virtual Reply refuse(const Request& request, const Refusal& refusal) = 0;
};

// What a connection may take. A connection is ready for a request once it has been accepted or has sent its last
// reply; then its request must have arrived whole within `arrival`, plus a second for each `slowestBodyRate` bytes of
// the body it declares, or the connection is closed. That ends idle connections as well as those that trickle, while a
// slow phone that keeps sending has the time its body needs. A request that its headers refuse is answered at once,
// and what is left of its body is read only for `drain` after that, so that a client that sends it before reading may
// see the reply; then the connection is closed.
struct ListenerLimits {
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    int connectionsPerAddress = 32;
    std::chrono::seconds arrival{30};
    qint64 slowestBodyRate = 8 << 10;
    std::chrono::seconds drain{5};
    // Nothing at all arrives for this long.
    std::chrono::seconds idle{15};
    // The steady clock when empty.
    Clock clock;
};

// Serves from its construction until its destruction, which waits until every request that has arrived is answered.
class Listener {
public:
    Listener(const Socket& socket, Responder& responder, ListenerLimits limits = {});
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    class State;
    std::unique_ptr<State> state_;
};

}  // namespace tollundra::server
