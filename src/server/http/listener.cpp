#include "server/http/listener.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "protocol/escaping.h"
#include "server/http/socket.h"

namespace tollundra::server {
namespace {

constexpr unsigned kIdleTimeoutSeconds = 120;

// A refused body is still read up to this size: a client that is cut off while sending never sees the reply.
constexpr qint64 kMostBytesDrained = 64 << 20;

// Each connection holds a descriptor. Without a bound below the process's own, a flood of idle connections would leave
// none for the database, the pictures and the host's files, and every write in progress would fail.
unsigned connectionLimit() {
    constexpr rlim_t kMostConnections = 1000;
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    return static_cast<unsigned>(std::clamp<rlim_t>(descriptors.rlim_cur / 2, 1, kMostConnections));
}

// One request on its way in.
struct Exchange {
    Request request;
    std::optional<Refusal> refusal;
    qint64 declaredSize = 0;
    qint64 receivedSize = 0;
};

Method methodOf(std::string_view name) {
    if (name == "GET" || name == "HEAD") return Method::Get;
    if (name == "POST") return Method::Post;
    return name == "DELETE" ? Method::Delete : Method::Other;
}

MHD_Result takeValue(void* closure, MHD_ValueKind kind, const char* key, const char* value) {
    auto& request = *static_cast<Request*>(closure);
    if (kind == MHD_HEADER_KIND) {
        request.headers.insert(QString(key).toLower(), value);
    } else {
        request.query.insert(urlUnescape(key), urlUnescape(value));
    }
    return MHD_YES;
}

std::unique_ptr<Exchange> begin(const Responder& responder, MHD_Connection* connection, const char* url,
                                const char* method) {
    auto exchange = std::make_unique<Exchange>();
    Request& request = exchange->request;
    request.method = methodOf(method);
    request.path = normalizedPath(url);
    MHD_get_connection_values(connection, MHD_HEADER_KIND, takeValue, &request);
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, takeValue, &request);

    exchange->declaredSize = request.header("Content-Length").toLongLong();
    if (!request.header("Transfer-Encoding").isEmpty()) {
        exchange->refusal.emplace(Status::LengthRequired, "the body's length must be declared");
    } else if (exchange->declaredSize > responder.bodyLimit(request)) {
        exchange->refusal.emplace(Status::TooLarge, "body too large");
    }
    return exchange;
}

MHD_Result answer(Responder& responder, MHD_Connection* connection, const Exchange& exchange) {
    Reply reply =
        exchange.refusal ? responder.refuse(exchange.request, *exchange.refusal) : responder.respond(exchange.request);
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> response(
        MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response);
    if (!response) return MHD_NO;
    MHD_add_response_header(response.get(), "Content-Type", reply.type.constData());
    MHD_add_response_header(response.get(), "X-Content-Type-Options", "nosniff");
    return MHD_queue_response(connection, static_cast<unsigned>(reply.status), response.get());
}

// Called once for the headers, once for each part of the body, and once at its end.
MHD_Result onProgress(void* closure, MHD_Connection* connection, const char* url, const char* method,
                      const char* /*version*/, const char* data, size_t* size, void** state) {
    auto& responder = *static_cast<Responder*>(closure);
    if (*state == nullptr) {
        Exchange* exchange = begin(responder, connection, url, method).release();
        *state = exchange;
        return exchange->declaredSize > kMostBytesDrained ? answer(responder, connection, *exchange) : MHD_YES;
    }
    auto& exchange = *static_cast<Exchange*>(*state);
    if (*size == 0) return answer(responder, connection, exchange);

    const auto count = static_cast<qsizetype>(std::exchange(*size, 0));
    if (!exchange.refusal) exchange.request.body.append(data, count);
    exchange.receivedSize += count;
    return exchange.receivedSize > kMostBytesDrained ? MHD_NO : MHD_YES;
}

void onEnded(void* /*closure*/, MHD_Connection* /*connection*/, void** state, MHD_RequestTerminationCode /*code*/) {
    delete static_cast<Exchange*>(std::exchange(*state, nullptr));
}

// The library's own decoding would cut a path short at an escaped zero byte.
size_t keepEscaped(void* /*closure*/, MHD_Connection* /*connection*/, char* text) { return std::strlen(text); }

}  // namespace

Listener::Listener(const Socket& socket, Responder& responder)
    // The daemon closes the descriptor it is given, so it gets its own. It polls: with epoll, once it had been at its
    // limit of connections it could miss the end of those it held, and then served nobody again.
    : daemon_(MHD_start_daemon(MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, onProgress, &responder,
                               MHD_OPTION_LISTEN_SOCKET, fcntl(socket.descriptor(), F_DUPFD_CLOEXEC, 0),  //
                               MHD_OPTION_CONNECTION_LIMIT, connectionLimit(),                            //
                               MHD_OPTION_CONNECTION_TIMEOUT, kIdleTimeoutSeconds,                        //
                               MHD_OPTION_NOTIFY_COMPLETED, onEnded, nullptr,                             //
                               MHD_OPTION_UNESCAPE_CALLBACK, keepEscaped, nullptr,                        //
                               MHD_OPTION_END)) {
    if (daemon_ == nullptr) throw Fault("cannot serve on " + socket.authority());
}

Listener::~Listener() { MHD_stop_daemon(daemon_); }

}  // namespace tollundra::server
