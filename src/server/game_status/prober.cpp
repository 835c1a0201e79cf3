#include "server/game_status/prober.h"

#include <QTimer>
#include <deque>
#include <map>

namespace tollundra::server {
namespace {

using std::chrono::milliseconds;
using Steady = std::chrono::steady_clock;

// Past this many servers, names or clients remembered, those that have expired are forgotten.
constexpr std::size_t kMostRemembered = 4096;
constexpr milliseconds kBudgetPeriod = std::chrono::minutes(1);

milliseconds steadyNow() { return std::chrono::duration_cast<milliseconds>(Steady::now().time_since_epoch()); }
milliseconds timeLeft(Steady::time_point due) { return std::chrono::ceil<milliseconds>(due - Steady::now()); }

// The record of `key`, or null: only work that will fill a record adds one.
template <typename Map>
typename Map::mapped_type* recordOf(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <typename Map, typename Predicate>
void forgetWhenFull(Map& map, Predicate isDone) {
    if (map.size() > kMostRemembered) std::erase_if(map, [&](const auto& each) { return isDone(each.second); });
}

}  // namespace

// Lives on the prober's thread, and is touched only there.
class GameStatusProber::Probes : public QObject {
public:
    // `server` as its upload writes it, with its name in lower case and without blanks.
    struct Question {
        GameServer server;
        Asker asker;
        Done done;
        // Whether new work has been started for it, which it pays for once.
        bool hasPaid = false;
    };

    explicit Probes(ProberOptions options) : options_(std::move(options)) {
        if (!options_.clock) options_.clock = steadyNow;
        if (!options_.resolve) options_.resolve = lookUpHost;
    }

    // What ends now may still answer, but starts nothing else; then those still waiting hear offline.
    ~Probes() override {
        queue_.clear();
        options_.mostAtOnce = 0;
        const QObjectList running = children();
        qDeleteAll(running);
        for (auto& [name, known] : names_) tell(known, {});
        for (auto& [server, entry] : entries_) tell(entry, std::nullopt);
    }
    Probes(const Probes&) = delete;
    Probes& operator=(const Probes&) = delete;

    void ask(Question question) {
        if (question.server.port == 0) return question.done(std::nullopt);
        const QHostAddress literal(question.server.host);
        if (!literal.isNull()) return askAt({literal}, std::move(question));
        const QString name = lookableName(question.server.host);
        if (name.isEmpty()) return question.done(std::nullopt);
        lookUp(name, std::move(question));
    }

private:
    // What was last found of a server or a name, and those who asked while it was being found.
    template <typename Found, typename Waiter>
    struct Kept {
        std::optional<Found> found;
        milliseconds expires{};
        std::vector<Waiter> waiting;
    };
    using Entry = Kept<GameAnswer, Done>;
    struct Name : Kept<QList<QHostAddress>, Question> {
        // By then the answer is due, for those who waited for the lookup.
        Steady::time_point due;
    };
    struct Spending {
        milliseconds since{};
        int questions = 0;
    };
    // A lookup or a probe that waits for its turn, and what is answered when it has none.
    struct Work {
        // Given when its answer is due.
        std::function<void(Steady::time_point due)> start;
        std::function<void()> turnAway;
        // While it waits, when its answer is due.
        Steady::time_point due{};
    };

    void lookUp(const QString& name, Question question) {
        Name* const known = recordOf(names_, name);
        if (known && known->found && options_.clock() < known->expires) {
            return askAt(*known->found, std::move(question));
        }
        if (known && !known->waiting.empty()) return known->waiting.push_back(std::move(question));
        // Without a lookup, only what is known of the addresses last found may answer.
        if (!afford(question)) {
            return askAt(known ? known->found.value_or(QList<QHostAddress>()) : QList<QHostAddress>(),
                         std::move(question));
        }

        names_[name].waiting.push_back(std::move(question));
        schedule(
            {[this, name](Steady::time_point due) { startLookup(name, due); }, [this, name] { giveUp(names_, name); }});
    }

    // A lookup holds its place until it is gone, which may be long after it is due.
    void startLookup(const QString& name, Steady::time_point due) {
        names_[name].due = due;
        holdPlace(NameLookup::start(*this, name, timeLeft(due), options_.resolve,
                                    [this, name](const QList<QHostAddress>& found) { keep(names_, name, found); }));
    }

    void tell(Name& known, const QList<QHostAddress>& addresses) {
        for (Question& question : std::exchange(known.waiting, {})) askAt(addresses, std::move(question), known.due);
    }

    // `lookedUp`, once a name has been looked up, is when its answer is due; a probe then has no more time than that.
    void askAt(const QList<QHostAddress>& addresses, Question question,
               Steady::time_point lookedUp = Steady::time_point::max()) {
        const Reachability& reachability = hostReachability();
        const auto address = std::ranges::find_if(
            addresses, [&](const QHostAddress& each) { return reachability.mayAsk(each, question.asker.reach); });
        if (address == addresses.end()) return question.done(std::nullopt);

        const QHostAddress asked = sameAddress(*address);
        const GameServer server{question.server.protocol, asked.toString(), question.server.port};
        Entry* const entry = recordOf(entries_, server);
        if (entry && entry->found && options_.clock() < entry->expires) return question.done(*entry->found);
        if (entry && !entry->waiting.empty()) return entry->waiting.push_back(std::move(question.done));
        // A client past its budget hears the last answer, however old.
        if (!afford(question)) return question.done(entry ? entry->found.value_or(std::nullopt) : std::nullopt);

        entries_[server].waiting.push_back(std::move(question.done));
        const auto start = [this, server, named = question.server, asked, lookedUp](Steady::time_point due) {
            const milliseconds left = timeLeft(std::min(due, lookedUp));
            if (left <= milliseconds(0)) return giveUp(entries_, server);
            holdPlace(Probe::start(*this, named, asked, left,
                                   [this, server](const GameAnswer& found) { keep(entries_, server, found); }));
        };
        // Being turned away is not the server's own answer, so nothing that is kept.
        schedule({start, [this, server] { giveUp(entries_, server); }});
    }

    bool afford(Question& question) {
        if (question.hasPaid) return true;
        const milliseconds now = options_.clock();
        Spending& spending = spent_[question.asker.client];
        if (now >= spending.since + kBudgetPeriod) spending = {now, 0};
        if (spending.questions >= question.asker.probesPerMinute) return false;
        ++spending.questions;
        question.hasPaid = true;
        forgetWhenFull(spent_, [now](const Spending& each) { return now >= each.since + kBudgetPeriod; });
        return true;
    }

    void schedule(Work work) {
        if (running_ < options_.mostAtOnce) return work.start(Steady::now() + options_.deadline);
        if (std::ssize(queue_) >= options_.mostWaiting) return work.turnAway();
        // A deadline for its turn and one for its answer, unless a late lookup keeps the places longer: then it is
        // turned away when its answer is due.
        work.due = Steady::now() + 2 * options_.deadline;
        queue_.push_back(std::move(work));
        QTimer::singleShot(2 * options_.deadline, Qt::PreciseTimer, this, [this] { startWaiting(); });
    }

    // Turns away the waiting work whose answer is due, and starts what now has its turn.
    void startWaiting() {
        while (!queue_.empty() && (queue_.front().due <= Steady::now() || running_ < options_.mostAtOnce)) {
            const Work next = std::move(queue_.front());
            queue_.pop_front();
            const Steady::time_point now = Steady::now();
            if (next.due <= now) {
                next.turnAway();
            } else {
                next.start(std::min(next.due, now + options_.deadline));
            }
        }
    }

    void holdPlace(const QObject& work) {
        ++running_;
        connect(&work, &QObject::destroyed, this, [this] {
            --running_;
            startWaiting();
        });
    }

    // Keeps what was found as long as an answer and tells those who waited for it.
    template <typename Key, typename Record>
    void keep(std::map<Key, Record>& records, const Key& key, const auto& found) {
        Record& record = records[key];
        record.found = found;
        record.expires = options_.clock() + options_.kept;
        tell(record, found);
        forgetWhenFull(records, [now = options_.clock()](const Record& each) {
            return each.waiting.empty() && each.expires <= now;
        });
    }

    // Those who waited hear that nothing was found, which is not kept; a record that nothing has filled is forgotten.
    template <typename Key, typename Record>
    void giveUp(std::map<Key, Record>& records, const Key& key) {
        const auto record = records.find(key);
        tell(record->second, {});
        if (!record->second.found) records.erase(record);
    }

    static void tell(Entry& entry, const GameAnswer& found) {
        for (const Done& done : std::exchange(entry.waiting, {})) done(found);
    }

    // Interfaces come and go, so the host's addresses are read again once they are as old as an answer.
    const Reachability& hostReachability() {
        const milliseconds now = options_.clock();
        if (!reachability_ || now >= hostAddressesRead_ + options_.kept) {
            reachability_.emplace(interfaceAddresses());
            hostAddressesRead_ = now;
        }
        return *reachability_;
    }

    ProberOptions options_;
    std::map<GameServer, Entry> entries_;
    std::map<QString, Name> names_;
    std::map<QByteArray, Spending> spent_;
    std::deque<Work> queue_;
    int running_ = 0;
    std::optional<Reachability> reachability_;
    milliseconds hostAddressesRead_{};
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

void GameStatusProber::ask(const GameServer& server, const Asker& asker, Done done) {
    // Uploads may write one name in several ways; they are one server to ask.
    GameServer named = server;
    named.host = server.host.trimmed().toLower();
    QMetaObject::invokeMethod(
        probes_,
        [this, question = Probes::Question{std::move(named), asker, std::move(done)}]() mutable {
            probes_->ask(std::move(question));
        },
        Qt::QueuedConnection);
}

}  // namespace tollundra::server
