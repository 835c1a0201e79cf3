// How requests share the server's threads: a reply that waits holds none of them, reads go beside a write, and a reply
// that comes later goes on through its steps.
#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <condition_variable>
#include <ranges>
#include <thread>

#include "server/dispatch/dispatcher.h"
#include "server/dispatch/later.h"
#include "server/game_status/prober.h"
#include "server/http/socket.h"
#include "server/storage/store.h"
#include "support/full_disk.h"
#include "support/server_client.h"

namespace tollundra {
namespace {

using namespace std::chrono_literals;
using server::Answer;
using server::Call;
using server::Kind;
using server::Reply;
using server::Sql;

constexpr auto kPatience = 20s;

// What the test's actions hold until the test lets them go.
struct Held {
    // Counts the job in, and returns once the test has let go.
    void block() {
        std::unique_lock lock(mutex);
        ++count;
        changed.notify_all();
        changed.wait(lock, [this] { return released; });
    }

    void keep(const Answer& answer) {
        const std::scoped_lock lock(mutex);
        answers.push_back(answer);
        ++count;
        changed.notify_all();
    }

    bool reaches(int wanted) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kPatience, [&] { return count >= wanted; });
    }

    // Counts a handler that has run.
    void arrive() {
        const std::scoped_lock lock(mutex);
        ++arrived;
        changed.notify_all();
    }

    bool arrivals(int wanted) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kPatience, [&] { return arrived >= wanted; });
    }

    void release() {
        std::vector<Answer> kept;
        {
            const std::scoped_lock lock(mutex);
            released = true;
            kept.swap(answers);
        }
        changed.notify_all();
        for (const Answer& answer : kept) answer("answered");
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Answer> answers;
    int count = 0;
    int arrived = 0;
    bool released = false;
};

Held* held = nullptr;

int marks(const server::Context& context) {
    return static_cast<int>(context.db.integer(Sql("SELECT count(*) FROM marks")));
}

void mark(const server::Context& context) { context.db.run(Sql("INSERT INTO marks VALUES (1)")); }

Reply markThen(const Call& call, Reply later) {
    mark(call);
    return later;
}

server::Subject testSubject() {
    using server::Access;
    using server::answerLater;
    using server::computeLater;
    using server::transactLater;
    return {
        .actions = {
            {"wait", Access::Anyone,
             [](const Call&) { return answerLater([](Answer answer) { held->keep(answer); }); }},
            {"compute", Access::Anyone,
             [](const Call&) {
                 held->arrive();
                 return computeLater([] {
                     held->block();
                     return Reply("computed");
                 });
             }},
            {"holdWriter", Access::Anyone,
             [](const Call& call) {
                 mark(call);
                 held->block();
                 return Reply("written");
             }},
            {"count", Access::Anyone, [](const Call& call) { return Reply(marks(call)); }, Kind::Read},
            {"mark", Access::Anyone,
             [](const Call& call) {
                 mark(call);
                 return Reply("marked");
             }},
            {"markInARead", Access::Anyone,
             [](const Call& call) {
                 mark(call);
                 return Reply("marked");
             },
             Kind::Read},
            {"markThenCount", Access::Anyone,
             [](const Call& call) {
                 return markThen(call, computeLater([] {
                                     return transactLater(Kind::Read, [](const server::Serving& serving) {
                                         return Reply(QString("%1 at %2").arg(marks(serving)).arg(serving.site));
                                     });
                                 }));
             }},
            {"markThenRefuse", Access::Anyone,
             [](const Call& call) {
                 return markThen(call, computeLater([]() -> Reply {
                                     throw server::Refusal(server::Status::Conflict, "taken meanwhile");
                                 }));
             }},
            {"failBeforeLater", Access::Anyone,
             [](const Call& call) -> Reply {
                 mark(call);
                 throw server::Refusal(server::Status::Forbidden, "not yours");
             }},
            {"drop", Access::Anyone, [](const Call&) { return answerLater([](const Answer&) {}); }},
            {"throwOnStart", Access::Anyone,
             [](const Call&) { return answerLater([](const Answer&) { throw std::runtime_error("no prober"); }); }},
            {"throwInAWrite", Access::Anyone, [](const Call&) -> Reply { throw 1; }},
            {"throwInARead", Access::Anyone, [](const Call&) -> Reply { throw 1; }, Kind::Read},
            {"throwOnAWorker", Access::Anyone, [](const Call&) { return computeLater([]() -> Reply { throw 1; }); }},
            {"throwOnAnotherThread", Access::Anyone,
             [](const Call&) { return answerLater([](const Answer&) { throw 1; }); }},
            {"answerTwice", Access::Anyone,
             [](const Call&) {
                 return answerLater([](const Answer& answer) {
                     std::thread([answer] {
                         answer("first");
                         answer("second");
                     }).join();
                 });
             }},
        }};
}

class Serving : public testing::Test {
protected:
    explicit Serving(server::ListenerLimits limits = {.connectionsPerAddress = 64}) {
        held = &holding;
        store.transact([](const server::Context& context) { context.db.runScript("CREATE TABLE marks (n)"); });
        limits.clock = [this] { return std::chrono::steady_clock::time_point(std::chrono::seconds(now.load())); };
        listener.emplace(socket, dispatcher, limits);
    }
    ~Serving() override {
        holding.release();
        listener.reset();
        held = nullptr;
    }

    // Sends the action on a connection of its own, and leaves its reply to come.
    std::unique_ptr<QTcpSocket> start(const QString& action, int host = 1) const {
        return open(client.callRequest(action), host);
    }

    // Sends the start of a request, from 127.0.0.<host>.
    std::unique_ptr<QTcpSocket> open(const QByteArray& start, int host) const {
        auto connection = std::make_unique<QTcpSocket>();
        EXPECT_TRUE(connectFrom(*connection, client.site, host));
        connection->write(start);
        connection->flush();
        return connection;
    }

    // The body of the reply.
    static QString replyOn(QTcpSocket& connection) {
        connection.waitForDisconnected(std::chrono::milliseconds(kPatience).count());
        return QString(connection.readAll()).section("\r\n\r\n", 1);
    }

    Held holding;
    // The listener's clock, in seconds.
    std::atomic<qint64> now = 1000;
    QTemporaryDir folder;
    server::Socket socket{"127.0.0.1", 0};
    server::Store store{{.dataDir = folder.path(), .durability = server::Durability::Unsynced}};
    std::mutex logMutex;
    QStringList log;
    server::GameStatusProber gameStatus;
    server::Dispatcher dispatcher{store, gameStatus, {testSubject()}, [this](const QString& line) {
                                      const std::scoped_lock lock(logMutex);
                                      log.append(line);
                                  }};
    std::optional<server::Listener> listener;
    ServerClient client{"http://" + socket.authority() + '/'};

    QStringList logged() {
        const std::scoped_lock lock(logMutex);
        return log;
    }
};

TEST_F(Serving, ATableThatCouldNotBeServedStopsTheStart) {
    using server::Method;
    const server::Action action{"a", server::Access::Anyone, [](const Call&) { return Reply(); }};
    const auto page = [](const server::Visit&) { return Reply("page"); };
    const auto picture = [](const server::Visit&) -> server::PictureSource { return server::PicturePainter(); };
    const struct {
        const char* what;
        server::Subject subject;
    } cases[] = {
        {"two actions of one name", {.actions = {action, action}}},
        {"a route without a handler or a picture", {.routes = {{Method::Get, "a"}}}},
        {"a route with both",
         {.routes = {{.method = Method::Get, .pattern = "a", .handle = page, .picture = picture}}}},
    };
    const auto start = [&](const server::Subject& subject) {
        const server::Dispatcher started(store, gameStatus, {subject}, [](const QString&) {});
    };
    for (const auto& [what, subject] : cases) EXPECT_THROW(start(subject), std::logic_error) << what;
    EXPECT_NO_THROW(
        start({.routes = {{Method::Get, "a", page}, {.method = Method::Get, .pattern = "b", .picture = picture}}}));
}

TEST_F(Serving, RepliesThatWaitHoldUpNoOtherRequest) {
    std::vector<std::unique_ptr<QTcpSocket>> waiting;
    for (int i = 0; i < 30; ++i) waiting.push_back(start("wait"));
    for (int i = 0; i < 2; ++i) waiting.push_back(start("compute"));
    ASSERT_TRUE(holding.reaches(32));
    waiting.push_back(start("holdWriter"));
    ASSERT_TRUE(holding.reaches(33));

    // Reads go on beside the write in progress, and see the database as it was before it.
    EXPECT_EQ(client.call("count").text(), "0");
    waiting.push_back(start("mark"));
    holding.release();

    for (auto& connection : waiting | std::views::take(30)) EXPECT_EQ(replyOn(*connection), "answered");
    EXPECT_EQ(replyOn(*waiting[30]), "computed");
    EXPECT_EQ(replyOn(*waiting[32]), "written");
    EXPECT_EQ(replyOn(*waiting[33]), "marked");
    EXPECT_EQ(client.call("count").text(), "2");
}

TEST_F(Serving, TheWorkersTakeAFewJobsOfEachClientAndABoundedNumberInAll) {
    using server::kMostWork;
    using server::kMostWorkPerClient;
    // The writer settles the jobs of its handlers in their order: once the next handler has run, the work of the one
    // before it has been taken or refused.
    int sent = 0;
    const auto send = [&](int host) {
        auto connection = start("compute", host);
        EXPECT_TRUE(holding.arrivals(++sent));
        return connection;
    };
    std::vector<std::unique_ptr<QTcpSocket>> taken;
    // One client fills both workers and the rest of its share, and is refused beyond it at once.
    for (int i = 0; i < kMostWorkPerClient; ++i) taken.push_back(send(2));
    ASSERT_TRUE(holding.reaches(2));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(replyOn(*send(2)), "too many of your pictures are waiting, try again soon");
    // Another's job is taken meanwhile, and waits behind no more than that share.
    taken.push_back(send(3));
    for (int host = 4; std::ssize(taken) < kMostWork; ++host) {
        for (int i = 0; i < kMostWorkPerClient && std::ssize(taken) < kMostWork; ++i) taken.push_back(send(host));
    }
    EXPECT_EQ(replyOn(*send(100)), "the server is busy with pictures, try again soon");
    const auto stillOpen = [](const auto& connection) {
        return connection->state() == QAbstractSocket::ConnectedState;
    };
    EXPECT_TRUE(std::ranges::all_of(taken, stillOpen));

    holding.release();
    for (auto& connection : taken) EXPECT_EQ(replyOn(*connection), "computed");
    // Each job gave its place back.
    for (int i = 0; i < kMostWorkPerClient + 1; ++i) EXPECT_EQ(replyOn(*start("compute", 2)), "computed");
    const std::scoped_lock lock(logMutex);
    EXPECT_EQ(log.filter("503 compute: ").size(), 3);
}

TEST_F(Serving, AReplyThatComesLaterGoesOnAfterItsTransaction) {
    const struct {
        const char* action;
        int status;
        QString body;
        int marks;
    } cases[] = {
        {"markThenCount", 200, "1 at " + client.site, 1},
        {"markThenRefuse", 409, "taken meanwhile", 1},
        {"failBeforeLater", 403, "not yours", 0},
        {"markInARead", 500, "the server failed", 0},
        {"drop", 500, "the server failed", 0},
        {"throwOnStart", 500, "the server failed", 0},
        {"answerTwice", 200, "first", 0},
        {"throwInAWrite", 500, "the server failed", 0},
        {"throwInARead", 500, "the server failed", 0},
        {"throwOnAWorker", 500, "the server failed", 0},
        {"throwOnAnotherThread", 500, "the server failed", 0},
    };
    int before = 0;
    for (const auto& [action, status, body, added] : cases) {
        const ServerReply reply = client.call(action);
        EXPECT_EQ(reply.status, status) << action;
        EXPECT_EQ(reply.text(), body) << action;
        const int now = client.call("count").text().toInt();
        EXPECT_EQ(now - before, added) << action;
        before = now;
    }
    EXPECT_EQ(
        log,
        QStringList({"409 markThenRefuse: taken meanwhile", "403 failBeforeLater: not yours",
                     "500 markInARead: attempt to write a readonly database", "500 drop: it was never answered",
                     "500 throwOnStart: no prober", "500 throwInAWrite: a failure of no known kind",
                     "500 throwInARead: a failure of no known kind", "500 throwOnAWorker: a failure of no known kind",
                     "500 throwOnAnotherThread: a failure of no known kind"}));
}

TEST_F(Serving, StopsOnceEveryRequestThatWaitsHasItsReply) {
    auto waiting = start("wait");
    ASSERT_TRUE(holding.reaches(1));
    std::thread stopping([this] { listener.reset(); });
    holding.release();
    stopping.join();
    EXPECT_EQ(replyOn(*waiting), "answered");
}

// The writer alone, with jobs that note what they did, when their transaction committed and how they were answered.
class Writing : public testing::Test {
protected:
    Writing() {
        held = &holding;
        store.transact([](const server::Context& context) { context.db.runScript("CREATE TABLE marks (n)"); });
    }
    ~Writing() override {
        holding.release();
        writer.reset();
        held = nullptr;
    }

    void post(const QString& name, const std::function<void(const server::Context&)>& work = mark) {
        writer->post(
            [this, name, work](const server::Context& context) {
                work(context);
                note(name);
                context.db.afterCommit([this, name] { note(name + " committed"); });
            },
            [this, name](const std::exception_ptr& failure) { note(name + (failure ? " failed" : " done")); });
    }

    // Posts `first`, which holds the writer until `rest` have all been posted behind it, and waits for them all.
    QStringList afterOneThatHolds(const std::function<void()>& rest) {
        {
            const std::scoped_lock lock(holding.mutex);
            holding.count = 0;
            holding.released = false;
        }
        post("first", [](const server::Context& context) {
            mark(context);
            held->block();
        });
        EXPECT_TRUE(holding.reaches(1));
        rest();
        holding.release();
        writer.reset();
        writer.emplace(store, clock);
        const std::scoped_lock lock(mutex);
        return std::exchange(events, {});
    }

    void note(const QString& event) {
        const std::scoped_lock lock(mutex);
        events.append(event);
    }

    int markCount() {
        int count = 0;
        store.read([&](const server::Context& context) { count = marks(context); });
        return count;
    }

    Held holding;
    std::mutex mutex;
    QStringList events;
    QTemporaryDir folder;
    server::Store store{{.dataDir = folder.path(), .durability = server::Durability::Unsynced}};
    // The writer's clock, in milliseconds.
    std::atomic<qint64> now = 0;
    server::Writer::Clock clock = [this] {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(now));
    };
    std::optional<server::Writer> writer{std::in_place, store, clock};
};

TEST_F(Writing, WritesThatQueueUpShareOneCommitAndAFailedOneIsUndoneAlone) {
    const auto markThenFail = [](const server::Context& context) {
        mark(context);
        throw server::Refusal(server::Status::Forbidden, "not yours");
    };
    EXPECT_EQ(afterOneThatHolds([&] {
                  post("a");
                  post("refused", markThenFail);
                  post("b");
              }),
              QStringList({"first", "first committed", "first done", "a", "b", "a committed", "b committed", "a done",
                           "refused failed", "b done"}));
    EXPECT_EQ(markCount(), 3);

    // A batch that is all undone leaves the writer ready for the next.
    EXPECT_EQ(afterOneThatHolds([&] { post("refused", markThenFail); }),
              QStringList({"first", "first committed", "first done", "refused failed"}));
    post("after");
    writer.reset();
    EXPECT_EQ(markCount(), 5);
}

TEST_F(Writing, ASlowWriteLeavesThoseBehindItToTheNextCommit) {
    const auto slow = [this](const server::Context& context) {
        mark(context);
        now += 1000;
    };
    EXPECT_EQ(afterOneThatHolds([&] {
                  post("slow", slow);
                  post("a");
                  post("b");
              }),
              QStringList({"first", "first committed", "first done", "slow", "slow committed", "slow done", "a", "b",
                           "a committed", "b committed", "a done", "b done"}));
    EXPECT_EQ(markCount(), 4);
}

TEST_F(Writing, AFailureThatEndsTheTransactionFailsEveryWriteOfIt) {
    // As a full disk can, in the middle of a part.
    const auto endTransaction = [](const server::Context& context) {
        context.db.runScript("ROLLBACK");
        throw std::runtime_error("the disk is full");
    };
    EXPECT_EQ(afterOneThatHolds([&] {
                  post("a");
                  post("ending", endTransaction);
                  post("b");
              }),
              QStringList({"first", "first committed", "first done", "a", "a failed", "ending failed", "b failed"}));
    EXPECT_EQ(markCount(), 1);

    // Or at the commit.
    {
        const FullDisk full;
        EXPECT_EQ(afterOneThatHolds([&] { post("a"); }), QStringList({"first", "first failed", "a", "a failed"}));
    }
    EXPECT_EQ(markCount(), 1);
    post("after");
    writer.reset();
    EXPECT_EQ(markCount(), 2);
}

TEST_F(Writing, AStepAfterTheCommitThatFailsIsToldAndTheWorkIsStillDone) {
    const auto failingAfterCommit = [](const server::Context& context) {
        mark(context);
        context.db.afterCommit([] { throw std::runtime_error("a step that fails"); });
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(afterOneThatHolds([&] {
                  post("a", failingAfterCommit);
                  post("b");
              }),
              QStringList({"first", "first committed", "first done", "a", "b", "a committed", "b committed", "a done",
                           "b done"}));
    // In a transaction of its own.
    EXPECT_NO_THROW(store.transact([&](const server::Context& context) {
        failingAfterCommit(context);
        context.db.afterCommit([this] { note("alone committed"); });
    }));
    EXPECT_EQ(events, QStringList{"alone committed"});
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()).count("a step that fails"), 2);
    EXPECT_EQ(markCount(), 4);
}

class Connections : public Serving {
protected:
    // 12 connections in all, bodies of 40 KB at most for each client, and of 200 KB in all.
    Connections()
        : Serving({.connections = 12,
                   .connectionsPerAddress = 4,
                   .arrival = 30s,
                   .slowestBodyRate = 1000,
                   .drain = 5s,
                   .bodyBytes = 200000,
                   .bodyBytesPerConnection = 10000,
                   .idle = 20s}) {}

    // A connection that has sent the headers of a body of `size` bytes, from a client that waits to be told to go on,
    // and the reply's beginning: what it was told.
    std::pair<std::unique_ptr<QTcpSocket>, QByteArray> announce(qsizetype size, int host) const {
        const QByteArray head =
            client.request("POST", "api/802/", QByteArray(size, 'a'), {{"Expect", "100-continue"}}).chopped(size);
        auto connection = open(head, host);
        EXPECT_TRUE(connection->waitForReadyRead(std::chrono::milliseconds(kPatience).count()));
        QByteArray told = connection->readAll();
        return {std::move(connection), told};
    }

    // One that has been told to go on.
    std::unique_ptr<QTcpSocket> declare(qsizetype size, int host) const {
        auto [connection, told] = announce(size, host);
        EXPECT_TRUE(told.startsWith("HTTP/1.1 100 ")) << told.toStdString();
        return std::move(connection);
    }

    static void send(QTcpSocket& connection, qsizetype size) {
        connection.write(QByteArray(size, 'a'));
        connection.flush();
    }

    static bool isClosed(QTcpSocket& connection) {
        return connection.state() == QAbstractSocket::UnconnectedState ||
               connection.waitForDisconnected(std::chrono::milliseconds(kPatience).count());
    }

    // Closed with the reply to a body that has not arrived in time.
    static bool isAnsweredShort(QTcpSocket& connection) {
        const QByteArray reply = isClosed(connection) ? connection.readAll() : "still open";
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 400 ")) << reply.toStdString();
        return reply.endsWith("\r\n\r\nthe body is shorter than its Content-Length");
    }
};

TEST_F(Connections, OneAddressCannotShutOutAnotherNorKeepWhatItDoesNotUse) {
    const QByteArray halfSent = client.callRequest("count").chopped(1);
    std::vector<std::unique_ptr<QTcpSocket>> greedy;
    for (int i = 0; i < 2; ++i) greedy.push_back(open("", 2));
    for (int i = 0; i < 2; ++i) greedy.push_back(open(halfSent.left(20 + i * 40), 2));
    const auto beyondBound = open("", 2);
    EXPECT_TRUE(isClosed(*beyondBound));

    // Served at once, on a connection that stays open for the next request.
    const auto keptAlive = open(client.callRequest("count").replace("Connection: close", "Connection: keep-alive"), 3);
    ASSERT_TRUE(keptAlive->waitForReadyRead(std::chrono::milliseconds(kPatience).count()));
    EXPECT_TRUE(keptAlive->readAll().endsWith("\r\n\r\n0"));
    EXPECT_EQ(client.call("count").text(), "0");

    now += 29;
    for (auto& connection : greedy) connection->write("a");
    now += 2;
    for (auto& connection : greedy) EXPECT_TRUE(isClosed(*connection));
    EXPECT_TRUE(isClosed(*keptAlive));

    // The listener may see a moment after the clients that their connections have gone.
    QString again;
    for (int attempt = 0; attempt < 100 && again != "0"; ++attempt) again = replyOn(*start("count", 2));
    EXPECT_EQ(again, "0");
}

TEST_F(Connections, ANewcomerToAFullServerTakesTheLongestIdleConnectionOfTheClientThatHoldsTheMost) {
    const auto keptAlive = [&](int host) {
        auto connection =
            open(client.callRequest("count").replace("Connection: close", "Connection: keep-alive"), host);
        EXPECT_TRUE(connection->waitForReadyRead(std::chrono::milliseconds(kPatience).count()));
        EXPECT_TRUE(connection->readAll().endsWith("\r\n\r\n0"));
        return connection;
    };
    std::vector<std::unique_ptr<QTcpSocket>> busy;
    for (int i = 0; i < 4; ++i) busy.push_back(start("wait", 2));
    ASSERT_TRUE(holding.reaches(4));
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (const int host : {3, 3, 3, 3, 4, 4}) idle.push_back(open("", host));
    idle.push_back(keptAlive(5));
    // The twelfth.
    idle.push_back(open("", 6));

    // Served at once, each in the place of the longest idle connection of the client that holds the most of any that
    // has one idle: those that are busy are kept.
    const auto newcomer = keptAlive(7);
    EXPECT_TRUE(isClosed(*idle[0]));
    EXPECT_EQ(replyOn(*start("count", 8)), "0");
    EXPECT_TRUE(isClosed(*idle[1]));
    for (auto& connection : idle | std::views::drop(2)) {
        EXPECT_EQ(connection->state(), QAbstractSocket::ConnectedState);
    }
    holding.release();
    for (auto& connection : busy) EXPECT_EQ(replyOn(*connection), "answered");
}

TEST_F(Connections, ANewcomerToAServerFullOfBodiesOnTheirWayIsServedAndClosesNoneOfThem) {
    std::vector<std::unique_ptr<QTcpSocket>> sending;
    for (int host = 2; host < 8; ++host) {
        for (int i = 0; i < 2; ++i) sending.push_back(declare(1000, host));
    }
    EXPECT_EQ(replyOn(*start("count", 8)), "0");
    for (auto& connection : sending) EXPECT_EQ(connection->state(), QAbstractSocket::ConnectedState);
}

TEST_F(Connections, ABodyMustKeepToTheSlowestRateFromAnyMomentOn) {
    // The listener has read what was sent before, as it reads in turns.
    const auto settle = [&] { EXPECT_EQ(replyOn(*start("count", 7)), "0"); };
    // 30 s, and 40 s more for the body.
    const auto steady = declare(40000, 3);
    const auto ahead = declare(40000, 4);
    const auto trickling = declare(40000, 5);
    const auto silent = declare(40000, 6);
    send(*ahead, 30000);
    send(*silent, 1000);
    settle();
    for (int step = 0; step < 3; ++step) {
        now += 10;
        send(*steady, 10000);
        send(*ahead, 100);
        send(*trickling, 100);
        settle();
    }
    // Nothing has arrived for 20 s, though it is not yet behind the slowest rate.
    EXPECT_TRUE(isAnsweredShort(*silent));

    // Sending most of a body at once earns no time for the rest: the one that did so had to keep on at the slowest
    // rate, not only to finish within the time of the whole body.
    now += 20;
    send(*steady, 10000);
    ASSERT_TRUE(steady->waitForDisconnected(std::chrono::milliseconds(kPatience).count()));
    // Served: what it sent is no form.
    EXPECT_TRUE(steady->readAll().startsWith("HTTP/1.1 400 "));
    EXPECT_TRUE(isAnsweredShort(*ahead));
    EXPECT_TRUE(isAnsweredShort(*trickling));
    const std::scoped_lock lock(logMutex);
    EXPECT_EQ(log.count("400 /api/802: the body is shorter than its Content-Length"), 3)
        << log.join('\n').toStdString();
}

TEST_F(Connections, ARequestThatItsHeadersRefuseIsAnsweredAtOnce) {
    // A client that waits to be told to go on sends no body, and its connection is closed at once; the body of one that
    // does not wait is read for a little while after the refusal, so that the client may see it.
    const QByteArray tooLarge(server::kFormBodyLimit + 1, 'a');
    const auto [waiting, told] = announce(tooLarge.size(), 2);
    EXPECT_TRUE(told.startsWith("HTTP/1.1 413 ")) << told.toStdString();
    EXPECT_TRUE(isClosed(*waiting));
    const auto sending = open(client.request("POST", "api/802/", tooLarge, {}).chopped(100000), 2);
    ASSERT_TRUE(sending->waitForReadyRead(std::chrono::milliseconds(kPatience).count()));
    EXPECT_TRUE(sending->readAll().startsWith("HTTP/1.1 413 "));
    now += 4;
    send(*sending, 50000);
    now += 2;
    EXPECT_TRUE(isClosed(*sending));
}

TEST_F(Connections, BodiesHeldAtOnceAreBoundedForEachClientAndInAll) {
    const auto refusal = [&](qsizetype size, int host) {
        auto [connection, told] = announce(size, host);
        return QString(told).section("\r\n\r\n", 1);
    };
    const auto first = declare(30000, 2);
    EXPECT_EQ(refusal(20000, 2), "too many uploads at once from one address");
    std::vector<std::unique_ptr<QTcpSocket>> others;
    for (int host = 3; host < 7; ++host) others.push_back(declare(40000, host));
    EXPECT_EQ(refusal(20000, 7), "too many uploads at once");
    // A smaller body still fits, and then any request without one.
    const auto last = declare(10000, 7);
    const auto bodiless = open("GET /nothing HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", 7);
    EXPECT_TRUE(isClosed(*bodiless));
    EXPECT_TRUE(bodiless->readAll().startsWith("HTTP/1.1 404 "));

    // What a body held is free once its connection has gone.
    first->abort();
    bool isTaken = false;
    for (int host = 8; host < 100 && !isTaken; ++host)
        isTaken = announce(20000, host).second.startsWith("HTTP/1.1 100 ");
    EXPECT_TRUE(isTaken);
}

// Whether `reply` is one reply as a client reads it: a status line, each header once, and then as many bytes as its
// Content-Length says.
bool isOneReply(const QByteArray& reply) {
    const qsizetype headEnd = reply.indexOf("\r\n\r\n");
    if (!reply.startsWith("HTTP/1.1 ") || headEnd < 0) return false;
    const QList<QByteArray> lines = reply.left(headEnd).split('\n');
    QSet<QByteArray> names;
    qsizetype length = -1;
    for (const QByteArray& line : lines.sliced(1)) {
        const QByteArray name = line.left(line.indexOf(':')).toLower();
        if (names.contains(name)) return false;
        names.insert(name);
        if (name == "content-length") length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return reply.size() - headEnd - 4 == length;
}

TEST_F(Connections, AHeaderOrLengthThatCouldBeReadTwoWaysIsRefusedInOneReplyAndEndsItsConnection) {
    const QByteArray form = QString(client.callRequest("count")).section("\r\n\r\n", 1).toUtf8();
    const auto post = [&](const QByteArray& lengths, const QByteArray& body) {
        return "POST /api/802/ HTTP/1.1\r\nHost: a\r\nConnection: close\r\n" + lengths + "\r\n\r\n" + body;
    };
    const QByteArray length = "Content-Length: " + QByteArray::number(form.size());
    const QByteArray chunked = "Transfer-Encoding: chunked";
    const QByteArray lastChunk = "0\r\n\r\n";
    // Whatever the server might take for a request behind the refused one is never served.
    const QByteArray smuggled = client.callRequest("mark");
    // A request whose body, of that length, is another: a server that takes no length from the header serves it.
    const auto carrying = [&](const QByteArray& name, const QByteArray& folded = "") {
        return "POST /api/802/ HTTP/1.1\r\nHost: a\r\n" + name + QByteArray::number(smuggled.size()) + folded +
               "\r\n\r\n" + smuggled;
    };
    const struct {
        QByteArray request;
        const char* status;
    } cases[] = {
        {post(length + "\r\n" + length, form), "400"},
        {post(length + "\r\nContent-Length: 1", form), "400"},
        // Lengths that are not plain digits, the first of two among them.
        {post("Content-Length: +" + QByteArray::number(form.size()), form), "400"},
        {post("Content-Length: -1", form), "400"},
        {post("Content-Length: 1x", form), "400"},
        {post("Content-Length: 0x10", form), "400"},
        {post("Content-Length: 3, 3", form), "400"},
        {post(length + ' ', form), "400"},
        {post("Content-Length:", form), "400"},
        {post("Content-Length: 1x\r\n" + length, form), "400"},
        // Lengths the library takes that are beyond any body, up to 2^64 - 1, and one beyond that.
        {post("Content-Length: 9223372036854775808", form), "413"},
        {post("Content-Length: 18446744073709551615", form), "413"},
        {post("Content-Length: 18446744073709551616", form), "413"},
        {post(chunked + "\r\nContent-Length: 3", lastChunk), "400"},
        {post("Content-Length: 3\r\n" + chunked, lastChunk), "400"},
        {post(chunked, lastChunk), "411"},
        {post("Transfer-Encoding: gzip", form), "411"},
        // Names that are no plain token, and lines folded onto the one before, which the library glues onto that
        // header's name.
        {carrying("Content-Length : "), "400"},
        {carrying("Content-Length\t: "), "400"},
        {carrying("X-A: b\r\n Content-Length: "), "400"},
        {carrying("Content-Lengt: ", "\r\n h"), "400"},
        {carrying("Content-Length: ", "\r\nX-A: b\r\n\t"), "400"},
        {carrying("X-\xc3\xa9: b\r\nContent-Length: "), "400"},
    };
    // Meanwhile a connection kept alive after one request has sent the start of another, whose length is plain.
    const QByteArray counting = client.callRequest("count");
    const auto waiting = open(QByteArray(counting).replace("Connection: close", "Connection: keep-alive"), 3);
    ASSERT_TRUE(waiting->waitForReadyRead(std::chrono::milliseconds(kPatience).count()));
    EXPECT_TRUE(waiting->readAll().endsWith("\r\n\r\n0"));
    const qsizetype headEnd = counting.indexOf("\r\n\r\n");
    waiting->write(counting.left(headEnd));
    waiting->flush();
    for (const auto& [request, status] : cases) {
        const qsizetype before = logged().size();
        const auto connection = open(request + smuggled, 2);
        EXPECT_TRUE(connection->waitForDisconnected(std::chrono::milliseconds(kPatience).count()))
            << request.toStdString();
        const QByteArray reply = connection->readAll();
        EXPECT_TRUE(reply.startsWith(QByteArray("HTTP/1.1 ") + status + ' ')) << request.toStdString();
        EXPECT_TRUE(isOneReply(reply)) << request.toStdString() << "\n---\n" << reply.toStdString();
        EXPECT_FALSE(reply.contains("marked")) << request.toStdString();
        // Told once, as any refusal.
        const QStringList lines = logged().mid(before);
        EXPECT_EQ(lines.size(), 1) << request.toStdString();
        EXPECT_TRUE(lines.value(0).startsWith(QString(status) + " /api/802: ")) << lines.join('\n').toStdString();
    }
    waiting->write(counting.mid(headEnd));
    EXPECT_EQ(replyOn(*waiting), "0");
    // Any space before a value, or none after the colon, is plain.
    for (const QByteArray& header : {"X-A:" + QByteArray(65, ' ') + "b", "X-A: \t" + QByteArray(100, ' ') + "\tb",
                                     "X-A:" + QByteArray(80, ' '), QByteArray("X-A:")}) {
        EXPECT_EQ(replyOn(*open(post(header + "\r\n" + length, form), 2)), "0") << header.toStdString();
    }
    EXPECT_EQ(replyOn(*open(post(length, form), 2)), "0");
}

TEST(Clients, AreAnIpv4AddressOrAnIpv6NetworkOf64InOneOf56) {
    const auto of = [](const char* ip, QByteArray (*kind)(const sockaddr&)) {
        sockaddr_in6 address6{.sin6_family = AF_INET6};
        if (inet_pton(AF_INET6, ip, &address6.sin6_addr) == 1) return kind(reinterpret_cast<const sockaddr&>(address6));
        sockaddr_in address4{.sin_family = AF_INET};
        EXPECT_EQ(inet_pton(AF_INET, ip, &address4.sin_addr), 1) << ip;
        return kind(reinterpret_cast<const sockaddr&>(address4));
    };
    const struct {
        const char* one;
        const char* other;
        bool isSameClient;
        bool isSameNetwork;
    } cases[] = {
        {"127.0.0.1", "127.0.0.2", false, true},
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true, true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", false, true},
        {"2001:db8:1:2::1", "2001:db8:1:ff::1", false, true},
        {"2001:db8:1:2::1", "2001:db8:1:102::1", false, false},
        {"::ffff:10.0.0.1", "10.0.0.1", true, true},
        {"::ffff:10.0.0.1", "::ffff:10.0.0.2", false, true},
        {"::a00:1", "10.0.0.1", false, false},
    };
    for (const auto& [one, other, isSameClient, isSameNetwork] : cases) {
        EXPECT_EQ(of(one, server::clientOf) == of(other, server::clientOf), isSameClient) << one << ' ' << other;
        EXPECT_EQ(of(one, server::networkOf) == of(other, server::networkOf), isSameNetwork) << one << ' ' << other;
    }
    // No IPv4 address has a network of its own.
    EXPECT_TRUE(of("10.0.0.1", server::networkOf).isEmpty());
}

TEST(Clients, MayHoldAsManyConnectionsAsTheirBoundAllowsHoweverHighItIs) {
    struct Answering : server::Responder {
        qsizetype bodyLimit(const server::Request& /*request*/) const override { return 0; }
        void respond(server::Request /*request*/, Answer answer) override { answer("answered"); }
        Reply refuse(const server::Request& /*request*/, const server::Refusal& refusal) override { return refusal; }
    } responder;
    // Four times the bound, for the IPv6 network, is beyond an int.
    const server::Socket socket("::1", 0);
    const server::Listener listener(socket, responder, {.connectionsPerAddress = std::numeric_limits<int>::max()});
    std::vector<std::unique_ptr<QTcpSocket>> connections;
    for (int i = 0; i < 3; ++i) {
        auto& connection = *connections.emplace_back(std::make_unique<QTcpSocket>());
        connection.setProxy(QNetworkProxy::NoProxy);
        connection.connectToHost(QHostAddress::LocalHostIPv6, QUrl("http://" + socket.authority()).port());
        ASSERT_TRUE(connection.waitForConnected(std::chrono::milliseconds(kPatience).count()));
        connection.write("GET / HTTP/1.1\r\nHost: a\r\n\r\n");
        ASSERT_TRUE(connection.waitForReadyRead(std::chrono::milliseconds(kPatience).count()));
        EXPECT_TRUE(connection.readAll().endsWith("\r\n\r\nanswered"));
    }
}

}  // namespace
}  // namespace tollundra
