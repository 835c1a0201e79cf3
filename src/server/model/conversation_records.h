// Conversations as the app is told of them.
#pragma once

#include "server/model/conversations.h"

namespace tollundra::server {

// The conversation as `viewer`, who takes part in it, sees it.
QJsonObject conversationRecord(const Context& context, const Conversation& conversation, const User& viewer);

// The record of the conversation of `players`, as the first of them sees it. When there is none, that of the one which
// a first message would start.
QJsonObject conversationRecordOf(const Context& context, const std::vector<User>& players);

}  // namespace tollundra::server
