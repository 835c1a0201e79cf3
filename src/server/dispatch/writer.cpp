#include "server/dispatch/writer.h"

#include "server/storage/store.h"

namespace tollundra::server {
namespace {

// Enough to share a wait for the disk among all the players of a busy community, and few enough that a reply waits for
// little else.
constexpr std::size_t kMostInOneCommit = 64;
// How long a transaction may run before it takes no more jobs.
constexpr auto kLongestCommit = std::chrono::milliseconds(20);

}  // namespace

Writer::Writer(Store& store, Clock clock) : store_(store), clock_(std::move(clock)), thread_([this] { serve(); }) {}

Writer::~Writer() {
    jobs_.stop();
    thread_.join();
}

void Writer::post(std::function<void(const Context&)> work, std::function<void(std::exception_ptr)> done) {
    jobs_.post({std::move(work), std::move(done)});
}

void Writer::serve() {
    for (;;) {
        std::vector<Job> taken = jobs_.take(kMostInOneCommit);
        if (taken.empty()) return;
        commit(std::move(taken));
    }
}

void Writer::commit(std::vector<Job> jobs) {
    std::vector<std::function<void(const Context&)>> works;
    works.reserve(jobs.size());
    for (const Job& job : jobs) works.push_back(job.work);
    std::vector<std::exception_ptr> failures(jobs.size());
    const auto started = clock_();
    try {
        failures = store_.transactEach(works, [&] { return clock_() - started > kLongestCommit; });
    } catch (...) {
        std::ranges::fill(failures, std::current_exception());
    }
    // The jobs that the transaction had no time for go first into the next.
    if (failures.size() < jobs.size()) {
        jobs_.putBack(std::span(jobs).subspan(failures.size()));
        jobs.resize(failures.size());
    }
    // Each reply is given even when giving another fails.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        try {
            jobs[i].done(failures[i]);
        } catch (...) {
        }
    }
}

}  // namespace tollundra::server
