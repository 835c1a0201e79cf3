#include "server/http/listener.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <sys/resource.h>

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "server/http/deadlines.h"
#include "server/http/request_head.h"
#include "server/http/socket.h"

namespace tollundra::server {
namespace {

// A refused body is still read up to this size, and for a short time after its reply: a client that is cut off while
// sending may never see the reply.
constexpr qint64 kMostBytesDrained = 64 << 20;

// An IPv6 network of /56 may hold this many times the connections of one client in it.
constexpr int kClientsPerNetwork = 4;

// Each connection holds a descriptor. Without a bound below the process's own, a flood of idle connections would leave
// none for the database, the pictures and the host's files, and every write in progress would fail.
int connectionLimit(int most) {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    return static_cast<int>(std::clamp<rlim_t>(descriptors.rlim_cur / 2, 1, most));
}

// One connection, from its start to its close.
struct Peer {
    MHD_Connection* connection = nullptr;
    QByteArray client;
    QByteArray network;
    Deadlines::Link* link = nullptr;
    // A request's target, path and query as they came, from its first line until its headers have been handed on, its
    // end has been told or it has been refused. Only meanwhile are the headers that the library holds for the
    // connection those of a request on its way in: the library tells of the end of a request whose first line it
    // has told of before it frees the memory that holds them.
    std::optional<QByteArray> arrivingTarget;
    // Among its client's connections that are between requests, while it is.
    std::optional<std::list<Peer*>::iterator> idlePlace;
    // Closed to make room for another.
    bool isMakingRoom = false;
};

// None once the library has told of the connection's end.
Peer* peerOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info == nullptr ? nullptr : static_cast<Peer*>(info->socket_context);
}

// A reply given on another thread, waiting for the listener's to send it.
struct Slot {
    std::mutex mutex;
    std::optional<Reply> reply;
};

// One request on its way in.
struct Exchange {
    Request request;
    std::optional<Refusal> refusal;
    // After a refusal of the framing itself, what follows on the connection cannot be told apart from the body.
    bool endsConnection = false;
    qint64 declaredSize = 0;
    // The most its route takes.
    qint64 bodyLimit = 0;
    // How much of the bodies that may be held at once it holds.
    qint64 heldBytes = 0;
    Peer* peer = nullptr;
    // The peer's, which may go first.
    QByteArray client;
    // Set once the request has been handed on.
    std::shared_ptr<Slot> slot;
};

std::unique_ptr<Exchange> begin(const Responder& responder, MHD_Connection* connection, const char* url,
                                const char* method) {
    auto exchange = std::make_unique<Exchange>();
    exchange->peer = peerOf(connection);
    exchange->client = exchange->peer->client;
    exchange->request = requestOf(connection, url, methodOf(method));
    exchange->declaredSize = declaredSize(exchange->request);
    exchange->bodyLimit = responder.bodyLimit(exchange->request);
    exchange->refusal = framingRefusal(connection, exchange->request);
    if (exchange->refusal) {
        exchange->endsConnection = true;
    } else if (exchange->declaredSize > exchange->bodyLimit) {
        exchange->refusal.emplace(Status::TooLarge, "body too large");
    }
    return exchange;
}

MHD_Result send(MHD_Connection* connection, Reply reply, bool endsConnection = false) {
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> response(
        MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response);
    if (!response) return MHD_NO;
    MHD_add_response_header(response.get(), "Content-Type", reply.type.constData());
    MHD_add_response_header(response.get(), "X-Content-Type-Options", "nosniff");
    if (endsConnection) MHD_add_response_header(response.get(), "Connection", "close");
    return MHD_queue_response(connection, static_cast<unsigned>(reply.status), response.get());
}

// A reply written to a connection by hand, while the library waits to read the rest of its request.
QByteArray written(const Reply& reply) {
    const auto status = static_cast<unsigned>(reply.status);
    const QString date = QLocale::c().toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy hh:mm:ss 'GMT'");
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + MHD_get_reason_phrase_for(status) +
           "\r\nDate: " + date.toLatin1() + "\r\nConnection: close\r\nContent-Type: " + reply.type +
           "\r\nX-Content-Type-Options: nosniff\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
           "\r\n\r\n" + reply.body;
}

// A request without its body. A copy that shared the body would take a block of its own, of the length reserved, once
// the rest arrived.
Request headOf(const Request& request) {
    Request head = request;
    head.body = QByteArray();
    return head;
}

// The library's own decoding would cut a path short at an escaped zero byte.
size_t keepEscaped(void* /*closure*/, MHD_Connection* /*connection*/, char* text) { return std::strlen(text); }

}  // namespace

class Listener::State {
public:
    State(Responder& responder, const ListenerLimits& limits)
        : responder_(responder),
          deadlines_(limits),
          idle_(static_cast<unsigned>(limits.idle.count())),
          connectionsInAll_(connectionLimit(limits.connections)),
          connectionsPerClient_(limits.connectionsPerAddress),
          bodyBytes_(limits.bodyBytes),
          bodyBytesPerClient_(
              std::min(limits.bodyBytes, limits.bodyBytesPerConnection * limits.connectionsPerAddress)) {}

    // The library takes one more than the bound in all, so that a newcomer is seen and another makes room for it.
    int libraryLimit() const { return connectionsInAll_ + 1; }

    // Each connection from a client or a network beyond its bound is closed at once.
    static MHD_Result onAccepting(void* closure, const sockaddr* address, socklen_t /*size*/) {
        const State& state = *static_cast<State*>(closure);
        const auto client = state.clients_.find(clientOf(*address));
        if (client != state.clients_.end() && client->second.connections >= state.connectionsPerClient_) return MHD_NO;
        const auto network = state.networks_.find(networkOf(*address));
        const bool isFull = network != state.networks_.end() &&
                            network->second >= qint64{state.connectionsPerClient_} * kClientsPerNetwork;
        return isFull ? MHD_NO : MHD_YES;
    }

    // Called once for the headers, once for each part of the body, once at its end, and once more when the reply has
    // come from another thread.
    static MHD_Result onProgress(void* closure, MHD_Connection* connection, const char* url, const char* method,
                                 const char* /*version*/, const char* data, size_t* size, void** state) {
        return static_cast<State*>(closure)->progress(connection, url, method, data, size, state);
    }

    // Called when a request's reply has been sent, or it has failed.
    static void onEnded(void* closure, MHD_Connection* connection, void** state, MHD_RequestTerminationCode /*code*/) {
        static_cast<State*>(closure)->end(
            connection, std::unique_ptr<Exchange>(static_cast<Exchange*>(std::exchange(*state, nullptr))));
    }

    // Always on the listener's thread, as is onAccepting.
    static void onConnection(void* closure, MHD_Connection* connection, void** context,
                             MHD_ConnectionNotificationCode code) {
        State& state = *static_cast<State*>(closure);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            state.listenerThread_ = std::this_thread::get_id();
            const sockaddr& address =
                *MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
            auto* peer = new Peer{.connection = connection, .client = clientOf(address), .network = networkOf(address)};
            *context = peer;
            peer->link = state.deadlines_.add(
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
            state.arrive(*peer);
        } else {
            const std::unique_ptr<Peer> peer(static_cast<Peer*>(std::exchange(*context, nullptr)));
            state.leave(*peer);
            state.deadlines_.remove(peer->link);
        }
    }

    // When a request's first line has arrived, before its headers.
    static void* onRequestLine(void* /*closure*/, const char* target, MHD_Connection* connection) {
        if (Peer* peer = peerOf(connection)) peer->arrivingTarget = target;
        return nullptr;
    }

    // On any thread, for anything that the library would tell.
    static void onLibraryLog(void* closure, const char* /*format*/, va_list /*arguments*/) {
        static_cast<State*>(closure)->refuseUnreadableLengths();
    }

    // Waits until every request that has been handed on has had its reply, and takes no more.
    void stop() {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        changed_.wait(lock, [this] { return unfinished_ == 0 && resuming_ == 0; });
    }

    MHD_Daemon* daemon = nullptr;

private:
    MHD_Result progress(MHD_Connection* connection, const char* url, const char* method, const char* data, size_t* size,
                        void** state) {
        if (*state == nullptr) {
            Exchange* exchange = begin(responder_, connection, url, method).release();
            *state = exchange;
            exchange->peer->arrivingTarget.reset();
            setIdle(*exchange->peer, false);
            if (!exchange->refusal) exchange->refusal = hold(*exchange);
            if (!exchange->refusal) {
                expect(connection, *exchange);
                return MHD_YES;
            }
            // The library reads no more of a request that it has a reply for, and closes the connection once the reply
            // has gone, and so before the client has read it if the client is still sending. That is for a client that
            // waits to be told to go on, and for what cannot be read as a body.
            const Request& request = exchange->request;
            if (exchange->endsConnection || request.headers.contains("expect") ||
                exchange->declaredSize > kMostBytesDrained) {
                return refuse(connection, *exchange);
            }
            deadlines_.refuse(exchange->peer->link, written(responder_.refuse(request, *exchange->refusal)));
            return MHD_YES;
        }
        auto& exchange = *static_cast<Exchange*>(*state);
        if (*size != 0) {
            const auto count = static_cast<qsizetype>(std::exchange(*size, 0));
            if (!exchange.refusal) {
                // The library reads no more than the length declared; should it ever, the connection ends.
                const qint64 size = exchange.request.body.size() + count;
                if (size > exchange.declaredSize || size > exchange.bodyLimit) return MHD_NO;
                exchange.request.body.append(data, count);
                deadlines_.receive(exchange.peer->link, count);
            }
            return MHD_YES;
        }
        if (exchange.slot) {
            const std::scoped_lock lock(exchange.slot->mutex);
            return send(connection, *std::move(exchange.slot->reply));
        }
        // A refused body has been read to its end, and its reply has gone.
        return exchange.refusal ? MHD_NO : handOn(connection, exchange);
    }

    // The library, as of 0.9.75, refuses a length that it cannot read before handing the request on, and writes the
    // status line and headers of that reply twice, so that a client takes the second for the start of the body. It
    // logs that refusal first, on the listener's thread, with the request's headers among its connection's values: so
    // at each line of its log, every request still on its way in that holds such a length is given a refusal of ours
    // and its connection shut, and nothing of the library's reply reaches the client.
    void refuseUnreadableLengths() {
        if (std::this_thread::get_id() != listenerThread_.load()) return;
        std::vector<std::pair<Peer*, Refusal>> refused;
        // A connection is between requests until a request's headers have been handed on.
        for (const auto& [name, client] : clients_) {
            for (Peer* peer : client.idle) {
                if (!peer->arrivingTarget) continue;
                const char* length = MHD_lookup_connection_value(peer->connection, MHD_HEADER_KIND, "Content-Length");
                if (length == nullptr) continue;
                if (auto refusal = lengthRefusal(length)) refused.emplace_back(peer, *std::move(refusal));
            }
        }
        for (auto& [peer, refusal] : refused) {
            const QString path = QString::fromLatin1(*std::exchange(peer->arrivingTarget, std::nullopt));
            const Request request = requestOf(peer->connection, path.section('?', 0, 0), Method::Other);
            setIdle(*peer, false);
            deadlines_.shut(peer->link, written(responder_.refuse(request, refusal)));
        }
    }

    // Until the body has arrived, only the deadlines watch the connection, so that one that stops short is answered.
    void expect(MHD_Connection* connection, const Exchange& exchange) {
        deadlines_.expect(exchange.peer->link, exchange.declaredSize, [this, head = headOf(exchange.request)] {
            return written(
                responder_.refuse(head, Refusal(Status::BadRequest, "the body is shorter than its Content-Length")));
        });
        MHD_set_connection_option(connection, MHD_CONNECTION_OPTION_TIMEOUT, 0U);
    }

    MHD_Result refuse(MHD_Connection* connection, const Exchange& exchange) {
        if (!deadlines_.answer(exchange.peer->link)) return MHD_NO;
        return send(connection, responder_.refuse(exchange.request, *exchange.refusal), true);
    }

    MHD_Result handOn(MHD_Connection* connection, Exchange& exchange) {
        if (!deadlines_.answer(exchange.peer->link)) return MHD_NO;
        MHD_set_connection_option(connection, MHD_CONNECTION_OPTION_TIMEOUT, idle_);
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_) return send(connection, Refusal(Status::InternalError, "the server is stopping"));
            ++unfinished_;
        }
        exchange.slot = std::make_shared<Slot>();
        MHD_suspend_connection(connection);
        responder_.respond(std::move(exchange.request), Answer([this, connection, slot = exchange.slot](auto reply) {
                               give(connection, *slot, std::move(reply));
                           }));
        return MHD_YES;
    }

    // The library also tells of the end of a request that died in its headers, once it has told of its first line: its
    // connection is going, still counted between requests, and it must not make room for itself by closing another.
    void end(MHD_Connection* connection, std::unique_ptr<Exchange> exchange) {
        Peer* peer = peerOf(connection);
        if (peer) peer->arrivingTarget.reset();
        if (!exchange) return;
        if (peer) {
            deadlines_.ready(peer->link);
            setIdle(*peer, true);
            makeRoom();
        }
        if (exchange->slot) changeCount(unfinished_, -1);
        heldBytes_ -= exchange->heldBytes;
        clients_[exchange->client].heldBytes -= exchange->heldBytes;
        forgetIfGone(exchange->client);
    }

    void arrive(Peer& peer) {
        ++connections_;
        ++clients_[peer.client].connections;
        if (!peer.network.isEmpty()) ++networks_[peer.network];
        setIdle(peer, true);
        makeRoom(&peer);
    }

    void leave(Peer& peer) {
        setIdle(peer, false);
        if (peer.isMakingRoom) --makingRoom_;
        --connections_;
        --clients_[peer.client].connections;
        forgetIfGone(peer.client);
        if (!peer.network.isEmpty() && --networks_[peer.network] == 0) networks_.erase(peer.network);
    }

    // Between requests, or not: from its start or its last reply until its next request's headers have arrived.
    void setIdle(Peer& peer, bool isIdle) {
        if (peer.idlePlace.has_value() == isIdle) return;
        auto& idle = clients_[peer.client].idle;
        if (isIdle) {
            peer.idlePlace = idle.insert(idle.end(), &peer);
        } else {
            idle.erase(*std::exchange(peer.idlePlace, std::nullopt));
        }
    }

    // With one connection more than the bound, the client that holds the most, of those that have one between requests,
    // gives up the one that has been so the longest: a crowd of idle connections delays nobody. A newcomer is never
    // the one to go, as it has not had its chance yet: it keeps the spare place, and later ones wait.
    void makeRoom(const Peer* newcomer = nullptr) {
        if (connections_ - makingRoom_ <= connectionsInAll_) return;
        Client* most = nullptr;
        for (auto& [name, client] : clients_) {
            // The newcomer is the last of its client's idle ones.
            const bool hasIdle = !client.idle.empty() && client.idle.front() != newcomer;
            if (hasIdle && (most == nullptr || client.connections > most->connections)) most = &client;
        }
        if (most == nullptr) return;
        Peer& peer = *most->idle.front();
        setIdle(peer, false);
        peer.isMakingRoom = true;
        ++makingRoom_;
        deadlines_.shut(peer.link);
    }

    // A body that would take more memory than is left for bodies is refused before it arrives. Each is held in one
    // block of the length it declares.
    std::optional<Refusal> hold(Exchange& exchange) {
        const qint64 bytes = exchange.declaredSize;
        Client& client = clients_[exchange.peer->client];
        if (heldBytes_ + bytes > bodyBytes_) return Refusal(Status::Unavailable, "too many uploads at once");
        if (client.heldBytes + bytes > bodyBytesPerClient_) {
            return Refusal(Status::Unavailable, "too many uploads at once from one address");
        }
        heldBytes_ += bytes;
        client.heldBytes += bytes;
        exchange.heldBytes = bytes;
        exchange.request.body.reserve(bytes);
        return std::nullopt;
    }

    // Only the listener's thread calls onConnection and onEnded. A request's end may be told after its connection's,
    // so a client is forgotten by whichever of the two leaves it with no connection and no body held.
    void forgetIfGone(const QByteArray& name) {
        const auto client = clients_.find(name);
        if (client != clients_.end() && client->second.connections == 0 && client->second.heldBytes == 0 &&
            client->second.idle.empty()) {
            clients_.erase(client);
        }
    }

    // On any thread.
    void give(MHD_Connection* connection, Slot& slot, std::optional<Reply> reply) {
        {
            const std::scoped_lock lock(slot.mutex);
            slot.reply = reply ? *std::move(reply) : Reply(Refusal(Status::InternalError, "the server failed"));
        }
        changeCount(resuming_, 1);
        MHD_resume_connection(connection);
        changeCount(resuming_, -1);
    }

    void changeCount(int& count, int change) {
        const std::scoped_lock lock(mutex_);
        count += change;
        if (count == 0) changed_.notify_all();
    }

    Responder& responder_;
    Deadlines deadlines_;
    // In seconds.
    const unsigned idle_;
    const int connectionsInAll_;
    const int connectionsPerClient_;
    const qint64 bodyBytes_;
    const qint64 bodyBytesPerClient_;
    struct Client {
        int connections = 0;
        qint64 heldBytes = 0;
        std::list<Peer*> idle;
    };
    std::map<QByteArray, Client> clients_;
    // Of the networks of IPv6 clients.
    std::map<QByteArray, int> networks_;
    int connections_ = 0;
    // Of those, how many have been closed to make room, and are yet to go.
    int makingRoom_ = 0;
    qint64 heldBytes_ = 0;
    // The library's own, once it has told of a connection.
    std::atomic<std::thread::id> listenerThread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // Requests handed on whose replies have not been sent, and replies being handed back.
    int unfinished_ = 0;
    int resuming_ = 0;
    bool stopping_ = false;
};

Listener::Listener(const Socket& socket, Responder& responder, ListenerLimits limits) {
    if (!limits.clock) limits.clock = std::chrono::steady_clock::now;
    state_ = std::make_unique<State>(responder, limits);
    // The daemon closes the descriptor it is given, so it gets its own. It polls: with epoll, once it had been at its
    // limit of connections it could miss the end of those it held, and then served nobody again.
    // Its log is heard, though not written, and must be the first option to catch all of it.
    state_->daemon = MHD_start_daemon(MHD_USE_POLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG, 0,
                                      State::onAccepting, state_.get(), State::onProgress, state_.get(),           //
                                      MHD_OPTION_EXTERNAL_LOGGER, State::onLibraryLog, state_.get(),               //
                                      MHD_OPTION_LISTEN_SOCKET, fcntl(socket.descriptor(), F_DUPFD_CLOEXEC, 0),    //
                                      MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(state_->libraryLimit()),  //
                                      MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits.idle.count()),   //
                                      MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(kConnectionMemory),  //
                                      MHD_OPTION_NOTIFY_CONNECTION, State::onConnection, state_.get(),             //
                                      MHD_OPTION_NOTIFY_COMPLETED, State::onEnded, state_.get(),                   //
                                      MHD_OPTION_UNESCAPE_CALLBACK, keepEscaped, nullptr,                          //
                                      MHD_OPTION_URI_LOG_CALLBACK, State::onRequestLine, nullptr,                  //
                                      MHD_OPTION_END);
    if (state_->daemon == nullptr) throw Fault("cannot serve on " + socket.authority());
}

Listener::~Listener() {
    state_->stop();
    MHD_stop_daemon(state_->daemon);
}

}  // namespace tollundra::server
