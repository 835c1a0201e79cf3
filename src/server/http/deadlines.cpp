#include "server/http/deadlines.h"

#include <sys/socket.h>

namespace tollundra::server {
namespace {

// How late a connection may be closed after its deadline.
constexpr auto kWatchInterval = std::chrono::milliseconds(250);

}  // namespace

struct Deadlines::Link {
    int descriptor;
    std::chrono::steady_clock::time_point readySince;
    qint64 bodyArrived = 0;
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
    Link& link = links_.emplace_back(Link{descriptor, limits_.clock()});
    link.place = std::prev(links_.end());
    return &link;
}

void Deadlines::remove(Link* link) {
    const std::scoped_lock lock(mutex_);
    links_.erase(link->place);
}

void Deadlines::arrive(Link* link, qint64 bytes) {
    const std::scoped_lock lock(mutex_);
    link->bodyArrived += bytes;
}

void Deadlines::answer(Link* link) {
    const std::scoped_lock lock(mutex_);
    link->isAnswering = true;
}

void Deadlines::ready(Link* link) {
    const std::scoped_lock lock(mutex_);
    link->isAnswering = false;
    link->bodyArrived = 0;
    link->readySince = limits_.clock();
}

// The listener closes a connection that has been shut down as soon as it sees that, and forgets it.
void Deadlines::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_.wait_for(lock, kWatchInterval, [this] { return isStopping_; })) {
        const auto now = limits_.clock();
        for (Link& link : links_) {
            if (link.isShut || link.isAnswering || !isOverdue(link, now)) continue;
            shutdown(link.descriptor, SHUT_RDWR);
            link.isShut = true;
        }
    }
}

bool Deadlines::isOverdue(const Link& link, std::chrono::steady_clock::time_point now) const {
    const auto allowance = std::chrono::milliseconds(link.bodyArrived * 1000 / limits_.slowestBodyRate);
    return now > link.readySince + limits_.arrival + allowance;
}

}  // namespace tollundra::server
