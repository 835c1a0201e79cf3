// Closes the connections whose requests have not arrived in time: those that sit idle, and those that trickle.
#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "server/http/listener.h"

namespace tollundra::server {

class Deadlines {
public:
    // One connection, from its start to its close.
    struct Link;

    explicit Deadlines(const ListenerLimits& limits);
    ~Deadlines();
    Deadlines(const Deadlines&) = delete;
    Deadlines& operator=(const Deadlines&) = delete;

    // The descriptor stays open until `remove`; it is only ever shut down before that.
    Link* add(int descriptor);
    void remove(Link* link);

    // The connection's request has declared a body of that size, which it may take its time to send.
    void expect(Link* link, qint64 bytes);
    // The request is refused, and what is left of its body may take a short time more to arrive.
    void drain(Link* link);
    // The request has arrived, and the reply is being made and sent: no deadline runs meanwhile.
    void answer(Link* link);
    // The reply has gone, and the next request's time begins.
    void ready(Link* link);

private:
    void watch();

    const ListenerLimits limits_;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool isStopping_ = false;
    std::list<Link> links_;
    std::thread watcher_;
};

}  // namespace tollundra::server
