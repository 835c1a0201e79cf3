// Private conversations: who takes part in one, and what happens in it.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

struct Conversation {
    qint64 id = 0;
    qint64 adminId = 0;
    // Between a moderator and the author of a report, who need not follow each other.
    bool isTicket = false;
    // Those who have neither left nor been kicked, in the order in which they first came.
    std::vector<User> present;

    bool has(const User& user) const;
    bool isClosed() const { return present.size() < 2; }
};

std::optional<Conversation> findConversation(const Context& context, qint64 id);
// The regular conversation in which just these players are present.
std::optional<Conversation> findConversationOf(const Context& context, const std::vector<User>& players);

// The first player is its admin. Whether they may talk to each other is the caller's to check.
Conversation startConversation(const Context& context, const std::vector<User>& players);
void renameConversation(const Context& context, const Conversation& conversation, const QString& name);

// Notifies the others, as far as they want to hear of this conversation.
void postMessage(const Context& context, const Conversation& conversation, const User& author, const QString& text);

// Starts a ticket with the moderator's message.
void openTicket(const Context& context, const User& moderator, const User& reporter, const QString& text);

void invite(const Context& context, const Conversation& conversation, const User& inviter, const User& guest);
void leave(const Context& context, const Conversation& conversation, const User& user);
void kick(const Context& context, const Conversation& conversation, const User& user);

// Unfollowing somebody closes the one-to-one conversation with them, until the two follow each other again.
void closeOneToOne(const Context& context, const User& unfollower, const User& other);
void reopenOneToOne(const Context& context, const User& first, const User& second);

}  // namespace tollundra::server
