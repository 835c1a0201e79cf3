// The reply to a request that is still being worked on, which may be given from any thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "server/http/message.h"

namespace tollundra::server {

// Copies share one answer: the first call gives it, and later calls do nothing.
class Answer {
public:
    // `give` is called once: with the reply, or with nothing once every copy is gone unanswered.
    explicit Answer(std::function<void(std::optional<Reply>)> give);

    void operator()(Reply reply) const;

private:
    class State;
    std::shared_ptr<State> state_;
};

}  // namespace tollundra::server
