#include "server/server.h"

#include "server/model/bulletins.h"
#include "server/model/posting.h"
#include "server/model/profile_pictures.h"
#include "server/model/upload_pictures.h"
#include "server/sample/sample.h"
#include "server/storage/images.h"
#include "server/storage/resized_copies.h"

namespace tollundra::server {
namespace {

// Game servers are given the deadline of the options, and answers are kept by the store's clock, so that a test
// that moves it sees them expire.
ProberOptions proberOptions(const ServerOptions& options) {
    ProberOptions prober{.deadline = options.gameStatusDeadline};
    if (const auto& clock = options.store.clock) prober.clock = [clock] { return std::chrono::seconds(clock()); };
    return prober;
}

}  // namespace

Server::Server(const ServerOptions& options)
    : socket_(options.host, options.port),
      store_(options.store),
      gameStatus_(proberOptions(options)),
      dispatcher_(store_, gameStatus_, allSubjects(), options.log) {
    limitDecoderMemory();
    options.onListening(site());
    ListenerLimits limits = options.limits;
    store_.transact([&](const Context& context) {
        limits.connectionsPerAddress = context.content.settings().connectionsPerAddress;
        clearAbandonedUploads(context);
        clearStrayUploadPictures(context);
        clearStrayProfilePictures(context);
        clearOutdatedCopies(context.pictures);
        // Copies need no row, so whole ones stay, but a crash may have cut short the writing of any picture, and of
        // the site's files that the sample writes.
        context.pictures.removeUnfinishedWrites();
        context.siteFiles.removeUnfinishedWrites();
        if (options.sample) {
            makeSample(context, store_.replaceableContent(), Folder(options.store.shareDir + "/server/sample"));
        }
        announceNewBulletins(context);
    });
    listener_.emplace(socket_, dispatcher_, limits);
}

}  // namespace tollundra::server
