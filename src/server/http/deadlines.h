// Closes the connections whose requests have not arrived in time: those that sit idle, and those that trickle.
#pragma once

#include <condition_variable>
#include <functional>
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

    // The reply to a request whose body has not arrived whole in time, made on the thread that watches.
    using LateReply = std::function<QByteArray()>;

    // The connection's request has declared a body of that size, which it may take its time to send, as long as it
    // keeps to the slowest rate. If the time runs out before all of it has arrived, `lateReply` is written to the
    // connection before it is shut down.
    void expect(Link* link, qint64 bytes, LateReply lateReply);
    // That much more of the body has arrived.
    void receive(Link* link, qint64 bytes);
    // The request is refused with `reply`, which is written at once, and what is left of its body may take a short time
    // more to arrive.
    void refuse(Link* link, const QByteArray& reply);
    // The request has arrived, and the reply is being made and sent: no deadline runs meanwhile. False if the
    // connection has already been given a late reply, and is shut down.
    bool answer(Link* link);
    // The reply has gone, and the next request's time begins.
    void ready(Link* link);
    // The connection is to be closed now, once `reply`, if any, has been written to it.
    void shut(Link* link, const QByteArray& reply = {});

private:
    // At the slowest rate.
    std::chrono::milliseconds timeFor(qint64 bytes) const;
    void watch();

    const ListenerLimits limits_;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool isStopping_ = false;
    std::list<Link> links_;
    std::thread watcher_;
};

}  // namespace tollundra::server
