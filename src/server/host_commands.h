// What the host does from the command line, whether or not the server is running.
#pragma once

#include <QStringList>

#include "server/storage/context.h"

namespace tollundra::server {

// Runs "moderator USERTAG", "approve ID", "feature ID [VIDEO-ADDRESS...]", "sticky ID", "sponsor ID", "announce TEXT",
// "pictures" or "approve-picture PICTURE" and says what it did. Throws a Fault or Refusal otherwise.
QString runHostCommand(const Context& context, const QStringList& words);

}  // namespace tollundra::server
