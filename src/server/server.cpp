#include "server/server.h"

#include "server/model/posting.h"

namespace tollundra::server {

Server::Server(const ServerOptions& options)
    : socket_(options.host, options.port), store_(options.store), dispatcher_(store_, allSubjects(), options.log) {
    store_.transact(clearAbandonedUploads);
    listener_.emplace(socket_, dispatcher_);
}

}  // namespace tollundra::server
