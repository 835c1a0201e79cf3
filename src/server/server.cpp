#include "server/server.h"

#include "server/model/bulletins.h"
#include "server/model/posting.h"
#include "server/sample/sample.h"

namespace tollundra::server {

Server::Server(const ServerOptions& options)
    : socket_(options.host, options.port), store_(options.store), dispatcher_(store_, allSubjects(), options.log) {
    options.onListening(site());
    store_.transact([&](const Context& context) {
        clearAbandonedUploads(context);
        if (options.sample) makeSample(context, Folder(options.store.shareDir + "/server/sample"));
        announceNewBulletins(context);
    });
    listener_.emplace(socket_, dispatcher_);
}

}  // namespace tollundra::server
