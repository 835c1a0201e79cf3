// What the prober adds to a probe: the answers it keeps, the questions it joins, and its bounds.
#include "server/game_status/prober.h"

#include <mutex>

#include "server/game_status/asking.h"
#include "support/game_stand_in.h"

namespace tollundra::server {
namespace {

using std::chrono::milliseconds;
using testing::ElementsAre;

constexpr auto kPc = StatusProtocol::ListPing;

// The system's resolver, counting the lookups; while holding, each lookup waits until release() and then finds
// 127.0.0.1. Lives longer than the prober that it is given to.
class StandInResolver {
public:
    Resolver resolve() {
        return [this](const QString& name, QObject& receiver, const FoundAddresses& found) {
            ++lookups_;
            if (!holding_) return lookUpHost(name, receiver, found);
            const std::lock_guard lock(mutex_);
            held_.emplace_back(&receiver, found);
        };
    }
    int lookups() const { return lookups_; }
    void hold() { holding_ = true; }
    // The prober, and so each receiver, must still be there.
    void release() {
        const std::lock_guard lock(mutex_);
        for (auto& [receiver, found] : std::exchange(held_, {})) {
            QMetaObject::invokeMethod(receiver, [found] { found({QHostAddress(QHostAddress::LocalHost)}); });
        }
    }

private:
    std::atomic<int> lookups_ = 0;
    std::atomic<bool> holding_ = false;
    std::mutex mutex_;
    std::vector<std::pair<QObject*, FoundAddresses>> held_;
};

TEST(Prober, KeepsAnAnswerForAWhileAndAsksOnceForQuestionsThatMeet) {
    StandInGameServers games;
    const GameServer server{kPc, "127.0.0.1", games.addTcp(listPingServer(listPingStatus("Oak", 7, 20)))};
    std::atomic<qint64> now = 1'000'000;
    GameStatusProber prober({.deadline = milliseconds(300), .clock = [&now] { return milliseconds(now.load()); }});

    auto first = ask(prober, server);
    auto second = ask(prober, server);
    EXPECT_EQ(awaited(std::move(first)), awaited(std::move(second)));
    now += 29'000;
    EXPECT_EQ(answerOf(prober, server)->name, "Oak");
    EXPECT_EQ(games.contacts(), 1);

    now += 1'000;
    EXPECT_EQ(answerOf(prober, server)->online, 7);
    EXPECT_EQ(games.contacts(), 2);
    // The same address by the other protocol is another server.
    EXPECT_EQ(answerOf(prober, {StatusProtocol::PocketPing, server.host, server.port}), std::nullopt);
    EXPECT_EQ(games.contacts(), 2);
}

TEST(Prober, AsksOneAddressOnceHoweverItIsWritten) {
    StandInGameServers games;
    const quint16 port = games.addTcp(listPingServer(listPingStatus("Oak", 7, 20)));
    GameStatusProber prober;
    // Held, so that every question comes while the first is being asked.
    games.hold();
    std::vector<std::future<GameAnswer>> answers;
    const char* spellings[] = {"127.0.0.1", "localhost",  " LocalHost ",      "2130706433",   "0x7f.1",
                               "127.1",     "0177.0.0.1", "::ffff:127.0.0.1", "::FFFF:7f00:1"};
    for (const char* host : spellings) answers.push_back(ask(prober, {kPc, host, port}));
    ASSERT_TRUE(games.awaitContacts(1));
    games.release();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const GameAnswer answer = awaited(std::move(answers[i]));
        EXPECT_EQ(answer ? answer->name : "offline", "Oak") << spellings[i];
    }
    for (const char* host : spellings) EXPECT_EQ(answerOf(prober, {kPc, host, port})->online, 7) << host;
    EXPECT_EQ(games.contacts(), 1);
}

TEST(Prober, AnswersAClientPastItsBudgetFromWhatItKeepsWithoutAsking) {
    StandInGameServers games;
    const auto server = [&games](const QString& name) {
        return GameServer{kPc, "127.0.0.1", games.addTcp(listPingServer(listPingStatus(name, 7, 20)))};
    };
    const GameServer oak = server("Oak");
    const GameServer birch = server("Birch");
    const GameServer cedar = server("Cedar");
    const auto named = [](const GameServer& asked) { return GameServer{kPc, "localhost", asked.port}; };
    std::atomic<qint64> now = 1'000'000;
    StandInResolver resolver;
    GameStatusProber prober({.clock = [&now] { return milliseconds(now.load()); }, .resolve = resolver.resolve()});
    const Asker ada{.client = "ada", .probesPerMinute = 2};
    const Asker bo{.client = "bo", .probesPerMinute = 2};
    const auto nameOf = [&prober](const GameServer& asked, const Asker& asker) {
        const GameAnswer answer = answerOf(prober, asked, asker);
        return answer ? answer->name : "offline";
    };

    // A name's lookup and the probe after it are one question.
    EXPECT_EQ(nameOf(named(oak), ada), "Oak");
    now += 30'000;
    EXPECT_EQ(nameOf(birch, ada), "Birch");
    EXPECT_EQ(nameOf(birch, ada), "Birch");
    // Past its budget, a client hears the last answer however old it is, or offline, and has no name looked up again.
    EXPECT_EQ(nameOf(oak, ada), "Oak");
    EXPECT_EQ(nameOf(cedar, ada), "offline");
    EXPECT_EQ(nameOf(named(cedar), ada), "offline");
    EXPECT_EQ(games.contacts(), 2);
    EXPECT_EQ(resolver.lookups(), 1);

    // Another client has a budget of its own, and its answer is anyone's.
    EXPECT_EQ(nameOf(cedar, bo), "Cedar");
    EXPECT_EQ(nameOf(cedar, ada), "Cedar");
    EXPECT_EQ(games.contacts(), 3);
    // A minute after it began, the client may ask anew.
    now += 30'000;
    EXPECT_EQ(nameOf(oak, ada), "Oak");
    EXPECT_EQ(games.contacts(), 4);
}

TEST(Prober, AsksNoPrivateOrLoopbackAddressWhenTheHostSaysSo) {
    StandInGameServers games;
    const quint16 port = games.addTcp(listPingServer(listPingStatus("Oak", 7, 20)));
    GameStatusProber prober;
    for (const char* host : {"127.0.0.1", "localhost", "::ffff:127.0.0.1", "0.0.0.0"}) {
        EXPECT_EQ(answerOf(prober, {kPc, host, port}, Reach::Public), std::nullopt) << host;
    }
    EXPECT_EQ(games.contacts(), 0);
    EXPECT_EQ(answerOf(prober, {kPc, "localhost", port})->name, "Oak");
}

TEST(Prober, RunsAtMostItsLimitAtOnceAndTurnsAwayWhatCannotWait) {
    StandInGameServers games;
    StandInResolver resolver;
    GameStatusProber prober(
        {.deadline = milliseconds(300), .mostAtOnce = 1, .mostWaiting = 1, .resolve = resolver.resolve()});
    std::mutex mutex;
    QStringList order;
    const auto noted = [&](const QString& name, quint16 port) {
        auto promise = std::make_shared<std::promise<GameAnswer>>();
        prober.ask({kPc, "127.0.0.1", port}, anyAsker(), [&, name, promise](const GameAnswer& answer) {
            const std::lock_guard lock(mutex);
            order << name;
            promise->set_value(answer);
        });
        return promise->get_future();
    };
    const auto good = listPingServer(listPingStatus("Oak", 7, 20));
    auto silent = noted("silent", games.addTcp(silentTcp()));
    auto waiting = noted("waiting", games.addTcp(good));
    const quint16 busy = games.addTcp(good);
    auto turnedAway = noted("turned away", busy);

    EXPECT_EQ(awaited(std::move(turnedAway)), std::nullopt);
    EXPECT_EQ(awaited(std::move(silent)), std::nullopt);
    EXPECT_EQ(awaited(std::move(waiting))->name, "Oak");
    EXPECT_THAT(order, ElementsAre("turned away", "silent", "waiting"));
    EXPECT_EQ(games.contacts(), 2);
    // Being turned away is no answer of the server's, so it is not kept.
    EXPECT_EQ(answerOf(prober, {kPc, "127.0.0.1", busy})->name, "Oak");
    EXPECT_EQ(games.contacts(), 3);

    // A late lookup keeps its place until the resolver returns; what waits behind it is turned away when its answer
    // is due, without being asked.
    resolver.hold();
    EXPECT_EQ(answerOf(prober, {kPc, "oak.lan", busy}), std::nullopt);
    const quint16 behind = games.addTcp(good);
    EXPECT_EQ(answerOf(prober, {kPc, "127.0.0.1", behind}), std::nullopt);
    EXPECT_EQ(games.contacts(), 3);
    resolver.release();
    EXPECT_EQ(answerOf(prober, {kPc, "127.0.0.1", behind})->name, "Oak");
}

TEST(Prober, AnswersThoseStillWaitingWhenItEnds) {
    StandInGameServers games;
    std::future<GameAnswer> answer;
    {
        GameStatusProber prober;
        answer = ask(prober, {kPc, "127.0.0.1", games.addTcp(silentTcp())});
    }
    EXPECT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(answer.get(), std::nullopt);
}

}  // namespace
}  // namespace tollundra::server
