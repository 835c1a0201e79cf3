// HTTP on a socket: one event-driven thread that reads whole requests, hands them to a responder, and sends the
// replies it is given. A request waits for its reply without holding any thread.
#pragma once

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
    // For a request whose body was not accepted, on the listener's thread.
    virtual Reply refuse(const Request& request, const Refusal& refusal) = 0;
};

// Serves from its construction until its destruction, which waits until every request that has arrived is answered.
class Listener {
public:
    Listener(const Socket& socket, Responder& responder);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    class State;
    std::unique_ptr<State> state_;
};

}  // namespace tollundra::server
