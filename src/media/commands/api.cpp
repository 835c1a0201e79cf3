/*
 * Sends the search text to the server as a `fetch_commands` request, and turns each object in the
 * list that comes back into a Command for the caller's callback.
 */
#include "media/commands/api.h"

#include "core/network/replies.h"

namespace tollundra::media {
namespace {

Command parseCommand(const QJsonObject& item) {
    return {json::text(item["type"]), json::text(item["command"]), json::text(item["description"])};
}

}  // namespace

void api::fetchCommands(const Owner& owner, const QString& searchString, OnReply<std::vector<Command>> done) {
    creator::ask(owner, {"fetch_commands", {{"searchString", searchString}}}, reply::list(parseCommand),
                 std::move(done));
}

}  // namespace tollundra::media
