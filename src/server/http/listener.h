// HTTP on a socket: one event-driven thread that reads whole requests and hands them to a responder.
#pragma once

#include "server/http/message.h"

struct MHD_Daemon;

namespace tollundra::server {

class Socket;

// Called on the listener's thread. None of these may throw.
class Responder {
public:
    virtual ~Responder() = default;

    // Asked before the body is read.
    virtual qsizetype bodyLimit(const Request& request) const = 0;
    virtual Reply respond(const Request& request) = 0;
    // For a request whose body was not accepted.
    virtual Reply refuse(const Request& request, const Refusal& refusal) = 0;
};

// Serves from its construction until its destruction, which lets the running request finish.
class Listener {
public:
    Listener(const Socket& socket, Responder& responder);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    MHD_Daemon* daemon_;
};

}  // namespace tollundra::server
