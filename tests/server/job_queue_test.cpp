// The order in which the queue of a pool or of the writer hands out its jobs, and what it still hands out once stopped.
#include "server/dispatch/job_queue.h"

#include <gmock/gmock.h>

#include <string>

namespace tollundra::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(JobQueue, PutsBackWhatWasTakenAheadOfWhatCameSinceAndInItsOwnOrder) {
    JobQueue<std::string> queue;
    for (const char* job : {"a", "b", "c", "d"}) queue.post(job);
    std::vector<std::string> taken = queue.take(3);
    EXPECT_THAT(taken, ElementsAre("a", "b", "c"));
    queue.post("e");
    queue.putBack(std::span(taken).subspan(1));
    EXPECT_THAT(queue.take(2), ElementsAre("b", "c"));
    EXPECT_EQ(queue.take(), "d");
    EXPECT_THAT(queue.take(64), ElementsAre("e"));
}

TEST(JobQueue, HandsOutWhatItHoldsOnceStoppedAndWhatItsJobsPostThenNothing) {
    JobQueue<std::string> queue;
    queue.post("a");
    queue.post("b");
    queue.stop();
    EXPECT_EQ(queue.take(), "a");
    // As a job that runs while its pool is being destroyed may.
    queue.post("posted by a");
    EXPECT_THAT(queue.take(64), ElementsAre("b", "posted by a"));
    EXPECT_EQ(queue.take(), std::nullopt);
    EXPECT_THAT(queue.take(64), IsEmpty());
}

}  // namespace
}  // namespace tollundra::server
