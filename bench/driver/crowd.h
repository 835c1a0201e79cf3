// Many apps at once against one server. Each client keeps a connection of its own, from an address of its own, and
// asks again as soon as it has its reply.
#pragma once

#include <QString>
#include <chrono>

#include "driver/samples.h"

namespace tollundra::bench {

struct CrowdOptions {
    int clients = 1;
    std::chrono::seconds length{3};
    // Lists of uploads only, or what a player does on the upload pages as well: views, ratings and favourites.
    bool onlyLists = true;
    // Opens a fresh connection every tenth of a second meanwhile, and times its first reply.
    bool withNewcomers = false;
};

struct CrowdRun {
    // The milliseconds from each request of the crowd to its whole reply.
    Samples replies;
    int lists = 0;
    double seconds = 0;
    // The milliseconds from connecting to the whole first reply, of each fresh connection.
    Samples newcomers;
};

// The players are those of bench::Community. Throws when a reply is not a 200.
CrowdRun runCrowd(const QString& site, const CrowdOptions& options);

}  // namespace tollundra::bench
