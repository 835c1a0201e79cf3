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
// reply; then its headers must have arrived within `arrival`, and its body at `slowestBodyRate` bytes a second at
// least, never more than `arrival` behind that rate from any moment on, or the connection is closed (after a 400 that
// says the body is short, once the headers have arrived). That ends idle connections as well as those that trickle,
// and those that send the most of a body quickly to hold it, while a slow phone that keeps sending has the time its
// body needs: `arrival` and a second for each `slowestBodyRate` bytes. A request that its headers refuse is answered
// at once, and what is left of its body is read only for `drain` after that, so that a client that sends it before
// reading may see the reply; then the connection is closed.
struct ListenerLimits {
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // In all, and never more than half the files that the process may open. A newcomer beyond it takes the place of a
    // connection that is between requests.
    int connections = 1000;
    int connectionsPerAddress = 32;
    std::chrono::seconds arrival{30};
    qint64 slowestBodyRate = 8 << 10;
    std::chrono::seconds drain{5};
    // The bodies held at once, from their headers until their replies have gone, counted at the length they declare:
    // at most `bodyBytes` in all, and `bodyBytesPerConnection` for each connection one client may hold. Beyond that a
    // request is refused with 503.
    qint64 bodyBytes = 128 << 20;
    qint64 bodyBytesPerConnection = 1 << 20;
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
