#include "server/dispatch/pool.h"

namespace tollundra::server {

Pool::Pool(int threads) {
    threads_.reserve(threads);
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

Pool::~Pool() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    posted_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Pool::post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    posted_.notify_one();
}

void Pool::serve() {
    for (;;) {
        std::unique_lock lock(mutex_);
        posted_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        // A job that throws all the same must not take the thread, and with it the server, down.
        try {
            job();
        } catch (...) {
        }
    }
}

}  // namespace tollundra::server
