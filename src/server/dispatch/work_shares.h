// The work that clients have given the workers and that is not done yet, within a share for each client and a bound in
// all. The workers take it in the order it came, so without shares one client's pictures would hold up everyone's,
// and each piece that waits holds its request's body.
#pragma once

#include <QByteArray>
#include <map>
#include <mutex>

namespace tollundra::server {

class WorkShares {
public:
    WorkShares(int perClient, int inAll) : perClient_(perClient), inAll_(inAll) {}

    // Counts one more piece of work of `client` (as Request::client names it), or throws a Refusal (503) when that
    // client has its share or the workers have all they take.
    void add(const QByteArray& client);
    // Once the piece is done, however it ended.
    void remove(const QByteArray& client);

private:
    const int perClient_;
    const int inAll_;
    std::mutex mutex_;
    std::map<QByteArray, int> counts_;
    int count_ = 0;
};

}  // namespace tollundra::server
