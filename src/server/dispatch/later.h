// Replies that come later, for handlers whose answer waits on something that no serving thread should wait for:
// another service, or work that takes the CPU long. A handler returns one of these in place of a finished reply.
//
// Each runs once the handler's transaction has committed, and never when the handler throws. What it returns answers
// the request, and may come later again; what it throws answers the request as a handler's throw would. It must
// capture what it needs by value: the handler's Call or Visit is gone by then.
#pragma once

#include <functional>
#include <variant>

#include "server/dispatch/subject.h"
#include "server/http/answer.h"

namespace tollundra::server {

// Runs `start` on the thread that ran the handler, outside any transaction. It must not block, but hand `answer` on
// to whoever gives the reply, from any thread. Whoever holds it must answer within a bounded time or drop it: the
// server does not stop while a request waits.
Reply answerLater(std::function<void(Answer answer)> start);

// Work of one client that the workers take at once, waiting or under way: as many as the requests that one app sends
// at a time, so that a phone that shows a list of new pictures is never refused.
inline constexpr int kMostWorkPerClient = 6;
// And of all clients.
inline constexpr int kMostWork = 32;

// Runs `job` outside any transaction, on threads that serve no requests. Beyond the bounds above, the request is
// refused with 503 instead, though the handler's transaction has committed: the handlers of pictures write nothing
// before their work.
Reply computeLater(std::function<Reply()> job);

// Runs `step` as a transaction of its own, of that kind.
Reply transactLater(Kind kind, std::function<Reply(const Serving& serving)> step);

// What a reply that comes later waits for.
struct Later {
    struct Transaction {
        Kind kind;
        std::function<Reply(const Serving&)> step;
    };
    std::variant<std::function<void(Answer)>, std::function<Reply()>, Transaction> next;
};

}  // namespace tollundra::server
