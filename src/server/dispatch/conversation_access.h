// The conversation and the players that a request names, and the caller's right to them.
#pragma once

#include "server/dispatch/subject.h"
#include "server/model/conversations.h"

namespace tollundra::server {

// Whether `key` stands for a conversation that no message has started yet.
bool namesNoConversation(const Call& call, const char* key);

// Refuses a caller who is not present in it, and in the same way an id that names nothing.
Conversation ownConversation(const Call& call, const char* key);

// The most players in one conversation.
size_t participantLimit(const Call& call);

// The caller, and then these players, each once. Refuses unknown players, too many, and the caller alone.
std::vector<User> callerWith(const Call& call, const QStringList& udids);
// The same for the summaries under the key `users`, of which only the ids are believed.
std::vector<User> callerWithUsers(const Call& call);

}  // namespace tollundra::server
