/*
 * Loads a server over real sockets from many threads and gathers how long the replies take.
 * runCrowd starts a thread per client, and one more for newcomers if asked, then sleeps through
 * the warm-up and the measured length before it raises a shared stop flag. Each client builds a
 * random request, exchanges it over its own connection and keeps the time if the request began
 * within the measured window. The threads put their results, or the exception that ended them,
 * into one Tally under its mutex, which runCrowd reads once all have been joined.
 */
#include "driver/crowd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrl>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "driver/community.h"
#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/json.h"
#include "protocol/scrambling.h"

namespace tollundra::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Requests sent during this time load the server as usual but are left out of the results.
constexpr auto kWarmUp = std::chrono::seconds(1);
constexpr auto kBetweenNewcomers = std::chrono::milliseconds(100);
// Each client has an address of its own, as the players of a real community do. The newcomers share the last.
constexpr int kFirstHost = 2;
// Clients count up from kFirstHost, so 200 of them take hosts 2 to 201, and up to 252 fit below
// this one.
constexpr int kNewcomersHost = 254;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// An HTTP connection that sends one request at a time and reads each reply whole.
class Connection {
public:
    // Binds to a loopback address of its own before connecting: host 2 gives 0x7f000002, which is
    // 127.0.0.2. Port 0 lets the system pick a free port.
    Connection(const QUrl& site, int host) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(0x7f000000 | host)}, .sin_zero = {}};
        sockaddr_in server{.sin_family = AF_INET,
                           .sin_port = htons(static_cast<quint16>(site.port())),
                           .sin_addr = {htonl(INADDR_LOOPBACK)},
                           .sin_zero = {}};
        // Without TCP_NODELAY the system may hold back a small segment until earlier data is
        // acknowledged, and that wait would show up in the times.
        const int on = 1;
        setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (bind(descriptor_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            connect(descriptor_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
            // The destructor does not run when a constructor throws, so the descriptor has to be
            // closed here.
            close(descriptor_);
            throw std::runtime_error("cannot connect to the server: " + qt_error_string().toStdString());
        }
    }
    ~Connection() { close(descriptor_); }
    // A copy would close the same descriptor a second time.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Returns the reply's status.
    int exchange(const QByteArray& request) {
        // send may take only part of the request, so the loop goes on from the first unsent byte.
        // MSG_NOSIGNAL turns a closed connection into an error return, where SIGPIPE would end the
        // whole program.
        for (qsizetype sent = 0; sent < request.size();) {
            const ssize_t count = send(descriptor_, request.constData() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) throw std::runtime_error("the server closed the connection");
            sent += count;
        }
        qsizetype headEnd = -1;
        while ((headEnd = received_.indexOf("\r\n\r\n")) < 0) receive();
        // Header names may come in any case, so the head is lowered before the search.
        const QByteArray head = received_.left(headEnd).toLower();
        const qsizetype lengthAt = head.indexOf("content-length:");
        // The 15 is the length of "content-length:". A reply without that header is taken to have
        // no body.
        const qsizetype length =
            lengthAt < 0 ? 0
                         : head.mid(lengthAt + 15, head.indexOf('\r', lengthAt) - lengthAt - 15).trimmed().toLongLong();
        while (received_.size() < headEnd + 4 + length) receive();
        // Drops the head, its four-byte blank line and the body: 100 bytes of head and a length of
        // 50 remove 154. Whatever follows stays for the next exchange.
        received_.remove(0, headEnd + 4 + length);
        // Takes the three characters after the first space, so "http/1.1 200 ok" gives 200. Text
        // that is no number gives 0, which the callers treat as a failure.
        return head.mid(head.indexOf(' ') + 1, 3).toInt();
    }

private:
    // Blocks until something arrives. A count of 0 means that the other side closed, a negative
    // one that the call failed, and both end the exchange.
    void receive() {
        char buffer[64 << 10];
        const ssize_t count = recv(descriptor_, buffer, sizeof buffer, 0);
        if (count <= 0) throw std::runtime_error("the server closed the connection");
        received_.append(buffer, count);
    }

    int descriptor_;
    QByteArray received_;
};

// The name and key must match what Community stored for the player, so player has to lie between 1
// and kPlayers. params is taken by value because the identity is added to it.
QByteArray callRequest(const QUrl& site, const QString& action, QJsonObject params, int player) {
    const QString name = QString("Player%1").arg(player);
    params.insert("identifier", name);
    params.insert(kPlayerKey, "G:" + name);
    const QByteArray body = encodeForm({action, b64hash(json::serialize(params))});
    return QString("POST /%1 HTTP/1.1\r\nHost: %2\r\nContent-Length: %3\r\n\r\n")
               .arg(kScriptPath, site.authority(), QString::number(body.size()))
               .toUtf8() +
           body;
}

// Asks for one of the first four pages, starting at 0, 30, 60 or 90.
QJsonObject listParams(QRandomGenerator& dice) {
    static const QStringList kSorts{"new", "ratings", "favorited", "recent"};
    return {{"category", "Seeds"},
            {"platform", "iOS"},
            {"sort", kSorts[dice.bounded(kSorts.size())]},
            {"searchString", ""},
            {"start", 30 * dice.bounded(4)},
            {"pop", 30}};
}

// What a player does next: mostly browsing lists, then looking at, rating and keeping uploads.
QByteArray nextRequest(const QUrl& site, QRandomGenerator& dice, bool onlyLists, int player, bool& isList) {
    // Of the ten equally likely rolls, 0 to 5 ask for a list, 6 and 7 view an upload, 8 rates one
    // and 9 keeps one. With onlyLists the roll is fixed at 0.
    const int roll = onlyLists ? 0 : dice.bounded(10);
    isList = roll < 6;
    if (isList) return callRequest(site, "getSeeds", listParams(dice), player);
    // The upper bound is exclusive, so this names uploads 1 to 999, and the community should hold
    // at least that many.
    const int upload = dice.bounded(1, 1000);
    if (roll < 8) return callRequest(site, "getUserUploadData", {{"seedid", upload}, {"category", "Seeds"}}, player);
    if (roll < 9) return callRequest(site, "rate", {{"seedid", upload}, {"rating", dice.bounded(1, 6)}}, player);
    return callRequest(site, "addFav", {{"seedid", upload}}, player);
}

// What each client thread found, merged once all have ended.
struct Tally {
    void add(const Samples& replies, int lists) {
        const std::scoped_lock lock(mutex);
        run.replies.insert(run.replies.end(), replies.begin(), replies.end());
        run.lists += lists;
    }

    std::mutex mutex;
    CrowdRun run;
    std::exception_ptr failure;
};

// An exception that left a thread would terminate the program, so it is stored for runCrowd to
// rethrow. The other clients carry on until the stop, and the samples of the failed one are
// dropped.
void serveAsClient(const QUrl& site, int client, const CrowdOptions& options, Clock::time_point from,
                   const std::atomic<bool>& stop, Tally& tally) try {
    const auto until = from + options.length;
    Connection connection(site, kFirstHost + client);
    QRandomGenerator dice(client);
    Samples replies;
    int lists = 0;
    while (!stop) {
        bool isList = false;
        // Clients beyond the 40th share players: client 0 and client 40 are both Player1, so 200
        // clients make five to a player.
        const QByteArray request = nextRequest(site, dice, options.onlyLists, client % kPlayers + 1, isList);
        const auto start = Clock::now();
        if (const int status = connection.exchange(request); status != 200) {
            throw std::runtime_error("the crowd got a " + std::to_string(status));
        }
        // The start alone decides: in a window of 3 s, a request begun at 2.9 s counts even if its
        // reply comes at 3.2 s.
        if (start < from || start >= until) continue;
        replies.push_back(millisecondsSince(start));
        lists += isList ? 1 : 0;
    }
    tally.add(replies, lists);
} catch (...) {
    const std::scoped_lock lock(tally.mutex);
    tally.failure = std::current_exception();
}

// Newcomers arrive one after another, and each time includes connecting. The pause runs from start
// to start, so after a reply slower than kBetweenNewcomers the next one comes at once.
void arriveNewcomers(const QUrl& site, Clock::time_point from, const std::atomic<bool>& stop, Tally& tally) try {
    QRandomGenerator dice(0);
    std::this_thread::sleep_until(from);
    while (!stop) {
        const auto start = Clock::now();
        Connection connection(site, kNewcomersHost);
        if (connection.exchange(callRequest(site, "getAppInfo", {}, dice.bounded(kPlayers) + 1)) != 200) {
            throw std::runtime_error("a newcomer was refused");
        }
        const double time = millisecondsSince(start);
        {
            const std::scoped_lock lock(tally.mutex);
            tally.run.newcomers.push_back(time);
        }
        std::this_thread::sleep_until(start + kBetweenNewcomers);
    }
} catch (...) {
    const std::scoped_lock lock(tally.mutex);
    tally.failure = std::current_exception();
}

}  // namespace

CrowdRun runCrowd(const QString& site, const CrowdOptions& options) {
    const QUrl url(site);
    const auto from = Clock::now() + kWarmUp;
    std::atomic<bool> stop = false;
    Tally tally;
    {
        // The threads refer to stop and tally, which therefore live outside this block. Leaving
        // the block joins them all, so the tally can be read afterwards without its lock.
        std::vector<std::jthread> threads;
        threads.reserve(options.clients + 1);
        for (int client = 0; client < options.clients; ++client) {
            // client is captured by value because the loop changes it while the thread is already
            // running.
            threads.emplace_back([&, client] { serveAsClient(url, client, options, from, stop, tally); });
        }
        if (options.withNewcomers) threads.emplace_back([&] { arriveNewcomers(url, from, stop, tally); });
        std::this_thread::sleep_until(from + options.length);
        stop = true;
    }
    if (tally.failure) std::rethrow_exception(tally.failure);
    tally.run.seconds = std::chrono::duration<double>(options.length).count();
    // run is a member of a local and not a local itself, so without the move its samples would be
    // copied.
    return std::move(tally.run);
}

}  // namespace tollundra::bench
