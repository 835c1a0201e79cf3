// The host's reference of the game's commands.
#include "server/dispatch/search.h"
#include "server/dispatch/subject.h"

namespace tollundra::server {
namespace {

// Flattens the host's grouped command list into one array: each command takes the type of its
// group, and stays if matchesSearch accepts its type, command or description. A list or group that
// is no array contributes nothing.
Reply fetchCommands(const Call& call) {
    QJsonArray found;
    for (const QJsonValue group : call.hostFile("commands").toArray()) {
        for (const QJsonValue command : group["commands"].toArray()) {
            const QJsonObject item{
                {"type", group["type"]}, {"command", command["command"]}, {"description", command["description"]}};
            if (matchesSearch(call, item, {"type", "command", "description"})) found.append(item);
        }
    }
    return found;
}

}  // namespace

Subject commandsSubject() { return {.actions = {{"fetch_commands", Access::Anyone, fetchCommands, Kind::Read}}}; }

}  // namespace tollundra::server
