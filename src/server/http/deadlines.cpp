#include "server/http/deadlines.h"

#include <sys/socket.h>

#include <algorithm>

namespace tollundra::server {
namespace {

// How late a connection may be closed after its deadline.
constexpr auto kWatchInterval = std::chrono::milliseconds(250);

// A reply of a few hundred bytes, on a connection to which nothing else is being written, fits at once.
void write(int descriptor, const QByteArray& reply) {
    send(descriptor, reply.constData(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

struct Deadlines::Link {
    using Time = std::chrono::steady_clock::time_point;

    int descriptor;
    // Of the headers, or of a refused body.
    Time deadline;
    // Whence the slowest rate counts: when the connection was ready for its request, or earlier by as much as the body
    // has been ahead of that rate at its most, so that being ahead earns no time for the rest.
    Time pace;
    bool isAnswering = false;
    bool isShut = false;
    // Of the body, once its request's headers have arrived.
    qint64 expected = 0;
    qint64 received = 0;
    Time lastArrival;
    // Set while the body arrives.
    LateReply lateReply;
    std::list<Link>::iterator place;
};

Deadlines::Deadlines(const ListenerLimits& limits) : limits_(limits), watcher_([this] { watch(); }) {}

Deadlines::~Deadlines() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    stopping_.notify_all();
    watcher_.join();
}

Deadlines::Link* Deadlines::add(int descriptor) {
    const std::scoped_lock lock(mutex_);
    const auto now = limits_.clock();
    Link& link = links_.emplace_back(Link{.descriptor = descriptor, .deadline = now + limits_.arrival, .pace = now});
    link.place = std::prev(links_.end());
    return &link;
}

void Deadlines::remove(Link* link) {
    const std::scoped_lock lock(mutex_);
    links_.erase(link->place);
}

void Deadlines::expect(Link* link, qint64 bytes, LateReply lateReply) {
    const std::scoped_lock lock(mutex_);
    link->expected = bytes;
    link->lastArrival = limits_.clock();
    link->lateReply = std::move(lateReply);
}

void Deadlines::receive(Link* link, qint64 bytes) {
    const std::scoped_lock lock(mutex_);
    link->received += bytes;
    link->lastArrival = limits_.clock();
    link->pace = std::min(link->pace, link->lastArrival - timeFor(link->received));
}

std::chrono::milliseconds Deadlines::timeFor(qint64 bytes) const {
    return std::chrono::milliseconds(bytes * 1000 / limits_.slowestBodyRate);
}

void Deadlines::refuse(Link* link, const QByteArray& reply) {
    const std::scoped_lock lock(mutex_);
    // The time to drain runs from before the client can have seen the refusal.
    const auto refused = limits_.clock();
    write(link->descriptor, reply);
    link->deadline = std::min(link->deadline, refused + limits_.drain);
}

bool Deadlines::answer(Link* link) {
    const std::scoped_lock lock(mutex_);
    link->isAnswering = true;
    return !link->isShut;
}

void Deadlines::ready(Link* link) {
    const std::scoped_lock lock(mutex_);
    link->isAnswering = false;
    link->pace = limits_.clock();
    link->deadline = link->pace + limits_.arrival;
    link->expected = 0;
    link->received = 0;
    link->lateReply = nullptr;
}

void Deadlines::shut(Link* link, const QByteArray& reply) {
    const std::scoped_lock lock(mutex_);
    if (!reply.isEmpty() && !link->isShut) write(link->descriptor, reply);
    shutdown(link->descriptor, SHUT_RDWR);
    link->isShut = true;
}

// The listener closes a connection that has been shut down as soon as it sees that, and forgets it.
void Deadlines::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_.wait_for(lock, kWatchInterval, [this] { return isStopping_; })) {
        const auto now = limits_.clock();
        for (Link& link : links_) {
            // While a body arrives, the library does not watch for a connection that falls silent.
            const auto due = link.lateReply ? std::min(link.pace + limits_.arrival + timeFor(link.received),
                                                       link.lastArrival + limits_.idle)
                                            : link.deadline;
            if (link.isShut || link.isAnswering || now <= due) continue;
            // The library reads the connection meanwhile, but writes nothing to it before the body has arrived.
            if (link.lateReply && link.received < link.expected) write(link.descriptor, link.lateReply());
            shutdown(link.descriptor, SHUT_RDWR);
            link.isShut = true;
        }
    }
}

}  // namespace tollundra::server
