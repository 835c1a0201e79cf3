// The server's reference of the game's commands.
#pragma once

#include <vector>

#include "core/network/request.h"

namespace tollundra::media {

struct Command {
    QString type;  // The name of its group.
    QString command;
    QString description;
};

namespace api {

// An empty search brings them all.
void fetchCommands(const Owner& owner, const QString& searchString, OnReply<std::vector<Command>> done);

}  // namespace api
}  // namespace tollundra::media
