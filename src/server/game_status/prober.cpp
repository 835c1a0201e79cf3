#include "server/game_status/prober.h"

#include <deque>
#include <map>

namespace tollundra::server {
namespace {

// Past this many servers remembered, the answers that have expired are forgotten.
constexpr std::size_t kMostRemembered = 4096;

std::chrono::milliseconds steadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

// Lives on the prober's thread, and is touched only there.
class GameStatusProber::Probes : public QObject {
public:
    // A server whose host decides to keep it off private networks is asked anew.
    using Question = std::pair<GameServer, Reach>;

    explicit Probes(ProberOptions options) : options_(std::move(options)) {
        if (!options_.clock) options_.clock = steadyNow;
    }

    // A probe that ends now may still answer, but starts no other; then those still waiting hear offline.
    ~Probes() override {
        queue_.clear();
        options_.mostAtOnce = 0;
        const QObjectList probes = children();
        qDeleteAll(probes);
        for (auto& [server, entry] : entries_) answer(entry, std::nullopt);
    }
    Probes(const Probes&) = delete;
    Probes& operator=(const Probes&) = delete;

    void ask(const Question& question, Done done) {
        Entry& entry = entries_[question];
        if (entry.answer && options_.clock() < entry.expires) return done(*entry.answer);
        entry.waiting.push_back(std::move(done));
        if (entry.waiting.size() > 1) return;

        if (running_ < options_.mostAtOnce) return start(question);
        if (std::ssize(queue_) < options_.mostWaiting) return queue_.push_back(question);
        // Not the server's own answer, so nothing that is kept.
        answer(entry, std::nullopt);
    }

private:
    struct Entry {
        std::optional<GameAnswer> answer;
        std::chrono::milliseconds expires{};
        // Those who asked while it was being asked.
        std::vector<Done> waiting;
    };

    // A probe holds its place until it is gone, which may be after its answer while its name is still being looked up.
    void start(const Question& question) {
        ++running_;
        const auto& [server, reach] = question;
        const Probe& probe = Probe::start(*this, server, {reach, options_.deadline},
                                          [this, question](const GameAnswer& answer) { settle(question, answer); });
        connect(&probe, &QObject::destroyed, this, [this] {
            --running_;
            if (!queue_.empty() && running_ < options_.mostAtOnce) {
                const Question next = queue_.front();
                queue_.pop_front();
                start(next);
            }
        });
    }

    void settle(const Question& question, const GameAnswer& found) {
        Entry& entry = entries_[question];
        entry.answer = found;
        entry.expires = options_.clock() + options_.kept;
        answer(entry, found);
        if (entries_.size() > kMostRemembered) forgetExpired();
    }

    static void answer(Entry& entry, const GameAnswer& found) {
        for (const Done& done : std::exchange(entry.waiting, {})) done(found);
    }

    void forgetExpired() {
        const auto now = options_.clock();
        std::erase_if(entries_,
                      [now](const auto& each) { return each.second.waiting.empty() && each.second.expires <= now; });
    }

    ProberOptions options_;
    std::map<Question, Entry> entries_;
    std::deque<Question> queue_;
    int running_ = 0;
};

GameStatusProber::GameStatusProber(ProberOptions options) : probes_(new Probes(std::move(options))) {
    thread_.setObjectName("game status prober");
    probes_->moveToThread(&thread_);
    thread_.start();
}

GameStatusProber::~GameStatusProber() {
    QMetaObject::invokeMethod(
        probes_, [this] { delete probes_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void GameStatusProber::ask(const GameServer& server, Reach reach, Done done) {
    // Uploads may write one name in several ways; they are one server to ask.
    GameServer named = server;
    named.host = server.host.trimmed().toLower();
    QMetaObject::invokeMethod(
        probes_,
        [this, question = Probes::Question(std::move(named), reach), done = std::move(done)]() mutable {
            probes_->ask(question, std::move(done));
        },
        Qt::QueuedConnection);
}

}  // namespace tollundra::server
