#include "server/http/deadlines.h"

#include <sys/socket.h>

#include <algorithm>

namespace tollundra::server {
namespace {

// How late a connection may be closed after its deadline.
constexpr auto kWatchInterval = std::chrono::milliseconds(250);

}  // namespace

struct Deadlines::Link {
    int descriptor;
    std::chrono::steady_clock::time_point deadline;
    bool isAnswering = false;
    bool isShut = false;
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
    Link& link = links_.emplace_back(Link{descriptor, limits_.clock() + limits_.arrival});
    link.place = std::prev(links_.end());
    return &link;
}

void Deadlines::remove(Link* link) {
    const std::scoped_lock lock(mutex_);
    links_.erase(link->place);
}

void Deadlines::expect(Link* link, qint64 bytes) {
    const std::scoped_lock lock(mutex_);
    link->deadline += std::chrono::milliseconds(bytes * 1000 / limits_.slowestBodyRate);
}

void Deadlines::drain(Link* link) {
    const std::scoped_lock lock(mutex_);
    link->deadline = std::min(link->deadline, limits_.clock() + limits_.drain);
}

void Deadlines::answer(Link* link) {
    const std::scoped_lock lock(mutex_);
    link->isAnswering = true;
}

void Deadlines::ready(Link* link) {
    const std::scoped_lock lock(mutex_);
    link->isAnswering = false;
    link->deadline = limits_.clock() + limits_.arrival;
}

// The listener closes a connection that has been shut down as soon as it sees that, and forgets it.
void Deadlines::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_.wait_for(lock, kWatchInterval, [this] { return isStopping_; })) {
        const auto now = limits_.clock();
        for (Link& link : links_) {
            if (link.isShut || link.isAnswering || now <= link.deadline) continue;
            shutdown(link.descriptor, SHUT_RDWR);
            link.isShut = true;
        }
    }
}

}  // namespace tollundra::server
