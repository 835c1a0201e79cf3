#include "server/http/answer.h"

#include <atomic>

namespace tollundra::server {

class Answer::State {
public:
    explicit State(std::function<void(std::optional<Reply>)> give) : give_(std::move(give)) {}
    // Whoever gives the failure may fail in turn, but no further than here: this runs wherever the last copy goes.
    ~State() {
        if (given_.exchange(true)) return;
        try {
            give_(std::nullopt);
        } catch (...) {
            // What `give_` held is dropped with it, and an answer it held in turn gives its own failure.
        }
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void give(Reply reply) {
        if (!given_.exchange(true)) give_(std::move(reply));
    }

private:
    std::function<void(std::optional<Reply>)> give_;
    std::atomic<bool> given_ = false;
};

Answer::Answer(std::function<void(std::optional<Reply>)> give) : state_(std::make_shared<State>(std::move(give))) {}

void Answer::operator()(Reply reply) const { state_->give(std::move(reply)); }

}  // namespace tollundra::server
