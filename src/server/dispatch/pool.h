// Threads that take jobs in the order in which they were posted.
#pragma once

#include <functional>
#include <thread>
#include <vector>

#include "server/dispatch/job_queue.h"

namespace tollundra::server {

class Pool {
public:
    explicit Pool(int threads);
    // Finishes every job posted so far.
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Safe from any thread, also from a job. What `job` throws is dropped.
    void post(std::function<void()> job);

private:
    void serve();

    JobQueue<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
};

}  // namespace tollundra::server
