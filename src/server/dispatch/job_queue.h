// The jobs that wait for the threads of a pool or of the writer, in the order in which they were posted. Stopping wakes
// every thread that waits, but the queue goes on handing out what it holds, so that every job posted before it stopped,
// or by such a job afterwards, still runs.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace tollundra::server {

template <typename Job>
class JobQueue {
public:
    // Safe from any thread, also from a job taken from this queue.
    void post(Job job) {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        posted_.notify_one();
    }

    // Moves `jobs` back to the front, in their order and ahead of those posted since they were taken.
    void putBack(std::span<Job> jobs) {
        if (jobs.empty()) return;
        {
            const std::scoped_lock lock(mutex_);
            jobs_.insert(jobs_.begin(), std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
        }
        posted_.notify_all();
    }

    // Waits for a job, and returns none once the queue has stopped and is empty.
    std::optional<Job> take() {
        std::unique_lock lock = waitForJobs();
        if (jobs_.empty()) return std::nullopt;
        std::optional<Job> job(std::move(jobs_.front()));
        jobs_.pop_front();
        return job;
    }

    // Waits for a job, and takes it with those behind it, `most` in all; returns none once the queue has stopped and
    // is empty.
    std::vector<Job> take(std::size_t most) {
        std::unique_lock lock = waitForJobs();
        const auto end = jobs_.begin() + static_cast<std::ptrdiff_t>(std::min(most, jobs_.size()));
        std::vector<Job> taken(std::make_move_iterator(jobs_.begin()), std::make_move_iterator(end));
        jobs_.erase(jobs_.begin(), end);
        return taken;
    }

    void stop() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        posted_.notify_all();
    }

private:
    std::unique_lock<std::mutex> waitForJobs() {
        std::unique_lock lock(mutex_);
        posted_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        return lock;
    }

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
};

}  // namespace tollundra::server
