// The one thread that writes. It takes whatever has queued up while it was busy and commits it together, each job in a
// part of the transaction of its own, so that many replies share one wait for the disk.
//
// The price is that a reply waits for the whole of its commit: a slow job (a large picture, say) holds up the cheap
// ones that ran before it in the same transaction. So a transaction takes no more jobs once it has run for a few
// milliseconds, and leaves those to the next; a job that is slow alone still delays those before it by its own time.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

#include "server/dispatch/job_queue.h"
#include "server/storage/context.h"

namespace tollundra::server {

class Store;

class Writer {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit Writer(Store& store, Clock clock = std::chrono::steady_clock::now);
    // Finishes every job posted so far.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Safe from any thread. Once the transaction has committed, or failed, `done` runs on the writer's thread with what
    // `work` threw, if anything; what `done` throws is dropped.
    void post(std::function<void(const Context&)> work, std::function<void(std::exception_ptr)> done);

private:
    struct Job {
        std::function<void(const Context&)> work;
        std::function<void(std::exception_ptr)> done;
    };

    void serve();
    void commit(std::vector<Job> jobs);

    Store& store_;
    const Clock clock_;
    JobQueue<Job> jobs_;
    std::thread thread_;
};

}  // namespace tollundra::server
