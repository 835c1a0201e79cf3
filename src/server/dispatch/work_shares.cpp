/*
 * Counts unfinished work under one mutex, per client and in all. Each add() that returns needs
 * exactly one remove(), and one that throws needs none.
 */
#include "server/dispatch/work_shares.h"

#include "server/failures.h"

namespace tollundra::server {

void WorkShares::add(const QByteArray& client) {
    const std::scoped_lock lock(mutex_);
    if (count_ >= inAll_) throw Refusal(Status::Unavailable, "the server is busy with pictures, try again soon");
    int& count = counts_[client];
    if (count >= perClient_) {
        throw Refusal(Status::Unavailable, "too many of your pictures are waiting, try again soon");
    }
    ++count;
    ++count_;
}

void WorkShares::remove(const QByteArray& client) {
    const std::scoped_lock lock(mutex_);
    --count_;
    // Erasing at zero keeps the map from growing with every client ever served.
    if (--counts_[client] == 0) counts_.erase(client);
}

}  // namespace tollundra::server
