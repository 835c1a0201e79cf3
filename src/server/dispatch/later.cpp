/*
 * Wraps each kind of follow-up work in an otherwise default Reply that holds a shared, immutable
 * Later, whose variant alternative tells the three kinds apart: a start function, a job or a
 * transaction.
 */
#include "server/dispatch/later.h"

namespace tollundra::server {
namespace {

Reply pending(Later later) {
    Reply reply;
    reply.later = std::make_shared<const Later>(std::move(later));
    return reply;
}

}  // namespace

Reply answerLater(std::function<void(Answer answer)> start) { return pending({std::move(start)}); }

Reply computeLater(std::function<Reply()> job) { return pending({std::move(job)}); }

Reply transactLater(Kind kind, std::function<Reply(const Serving& serving)> step) {
    return pending({Later::Transaction{kind, std::move(step)}});
}

}  // namespace tollundra::server
