#include "server/dispatch/pool.h"

namespace tollundra::server {

Pool::Pool(int threads) {
    threads_.reserve(threads);
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

Pool::~Pool() {
    jobs_.stop();
    for (std::thread& thread : threads_) thread.join();
}

void Pool::post(std::function<void()> job) { jobs_.post(std::move(job)); }

void Pool::serve() {
    while (const std::optional<std::function<void()>> job = jobs_.take()) {
        // A job that throws all the same must not take the thread, and with it the server, down.
        try {
            (*job)();
        } catch (...) {
        }
    }
}

}  // namespace tollundra::server
