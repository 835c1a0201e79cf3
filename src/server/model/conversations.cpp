/*
 * Keeps conversations, their participants with a state each, and their entries, where joins,
 * departures and kicks stand beside what was said. A Conversation is a snapshot: later calls do
 * not update its list of present players, so a caller who needs the new state must look it up
 * again. Closing a one-to-one conversation marks the player who goes as "unfollowed", and
 * reopening searches for that mark.
 */
#include "server/model/conversations.h"

#include "protocol/json.h"
#include "server/model/notifications.h"

namespace tollundra::server {
namespace {

// The first player becomes the admin. No "joined" entries are written, so a new conversation
// starts empty.
Conversation create(const Context& context, const std::vector<User>& players, bool isTicket) {
    const qint64 adminId = players.front().id;
    const qint64 id = context.db.insert("INSERT INTO conversations (type, admin_id) VALUES (?, ?)",
                                        QString(isTicket ? "ticket" : "pm"), adminId);
    for (const User& player : players) {
        context.db.run("INSERT INTO participants (conversation_id, user_id) VALUES (?, ?)", id, player.id);
    }
    return {.id = id, .adminId = adminId, .isTicket = isTicket, .present = players};
}

qint64 addEntry(const Context& context, qint64 conversationId, const User& user, const QString& type,
                const QString& text) {
    return context.db.insert(
        "INSERT INTO messages (conversation_id, user_id, type, message, created_at) VALUES (?, ?, ?, ?, ?)",
        conversationId, user.id, type, text, context.now);
}

void setState(const Context& context, const Conversation& conversation, const User& user, const QString& state) {
    context.db.run("UPDATE participants SET state = ? WHERE conversation_id = ? AND user_id = ?", state,
                   conversation.id, user.id);
}

// The entry is "left" for both ways of going; the state tells them apart, and readmit() looks for
// "unfollowed" alone.
void depart(const Context& context, const Conversation& conversation, const User& user, const QString& state) {
    setState(context, conversation, user, state);
    addEntry(context, conversation.id, user, "left", user.nickname + " left");
}

// What was said before they came does not count as unread.
void join(const Context& context, qint64 conversationId, const User& user) {
    // With this entry at 57, last_read_id becomes 56: their own arrival is unread, what came
    // before is not. One who returns keeps their old row, and with it their place and their choice
    // on notifications.
    const qint64 entry = addEntry(context, conversationId, user, "joined", user.nickname + " joined");
    context.db.run(
        "INSERT INTO participants (conversation_id, user_id, last_read_id) VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET state = 'present', last_read_id = excluded.last_read_id",
        conversationId, user.id, entry - 1);
}

void tell(const Context& context, const Conversation& conversation, const User& recipient, const QString& text) {
    if (!context.db.exists("SELECT 1 FROM participants WHERE conversation_id = ? AND user_id = ? AND notify",
                           conversation.id, recipient.id)) {
        return;
    }
    // This text is also the key by which the old row is found, so a change to its fields would
    // leave earlier rows standing. The old row goes first, or the new one would be deleted with
    // it.
    const QJsonObject custom{{"t", "pm"}, {"sessionid", QString::number(conversation.id)}, {"udid", recipient.udid}};
    // Only its latest row stays, or one chat would bury the rest of the notification list.
    context.db.run("DELETE FROM notifications WHERE user_id = ? AND custom = ?", recipient.id,
                   QString::fromUtf8(json::serialize(custom)));
    notify(context, recipient.id, {Topic::NewPrivateMessage, "New Message!", text, custom});
}

// Brings the player back into the first closed conversation they had unfollowed where the other is
// still present, and stops there, so at most one is reopened by a call.
void readmit(const Context& context, const User& unfollower, const User& other) {
    const Rows departures = context.db.rows(
        "SELECT conversation_id FROM participants WHERE user_id = ? AND state = 'unfollowed'", unfollower.id);
    for (const Row& departure : departures) {
        const Conversation conversation = findConversation(context, departure.integer("conversation_id")).value();
        if (conversation.isClosed() && conversation.has(other)) return join(context, conversation.id, unfollower);
    }
}

}  // namespace

bool Conversation::has(const User& user) const {
    return std::ranges::find(present, user.id, &User::id) != present.end();
}

std::optional<Conversation> findConversation(const Context& context, qint64 id) {
    const auto row = context.db.row("SELECT type, admin_id FROM conversations WHERE id = ?", id);
    if (!row) return std::nullopt;
    Conversation conversation{.id = id, .adminId = row->integer("admin_id"), .isTicket = row->text("type") != "pm"};
    for (const Row& participant : context.db.rows(
             "SELECT user_id FROM participants WHERE conversation_id = ? AND state = 'present' ORDER BY id", id)) {
        conversation.present.push_back(findUserById(context, participant.integer("user_id")).value());
    }
    return conversation;
}

// The count and the memberships together demand exactly these players: for A and B, a chat of A, B
// and C fails on the count, and one of A and D on B's membership. The players must be distinct,
// since A given twice would match A's chat with anyone. The match with the highest id wins.
std::optional<Conversation> findConversationOf(const Context& context, const std::vector<User>& players) {
    Sql query(
        "SELECT id FROM conversations WHERE type = 'pm' AND "
        "(SELECT count(*) FROM participants WHERE conversation_id = conversations.id AND state = 'present') = ?",
        players.size());
    for (const User& player : players) {
        query.add("AND id IN (SELECT conversation_id FROM participants WHERE user_id = ? AND state = 'present')",
                  player.id);
    }
    return findConversation(context, context.db.integer(query.add("ORDER BY id DESC LIMIT 1")));
}

Conversation startConversation(const Context& context, const std::vector<User>& players) {
    return create(context, players, false);
}

void renameConversation(const Context& context, const Conversation& conversation, const QString& name) {
    context.db.run("UPDATE conversations SET name = ? WHERE id = ?", name, conversation.id);
}

void postMessage(const Context& context, const Conversation& conversation, const User& author, const QString& text) {
    addEntry(context, conversation.id, author, "message", text);
    for (const User& recipient : conversation.present) {
        if (recipient.id != author.id) tell(context, conversation, recipient, author.nickname + ": " + excerpt(text));
    }
}

// The moderator comes first and so is the ticket's admin. A moderator's own report opens nothing.
void openTicket(const Context& context, const User& moderator, const User& reporter, const QString& text) {
    if (moderator.id == reporter.id) return;
    const Conversation ticket = create(context, {moderator, reporter}, true);
    renameConversation(context, ticket, "Report ticket");
    postMessage(context, ticket, moderator, text);
}

// The guest joins first, since tell() sends nothing to somebody without a row in participants.
void invite(const Context& context, const Conversation& conversation, const User& inviter, const User& guest) {
    join(context, conversation.id, guest);
    tell(context, conversation, guest, inviter.nickname + " has added you to a Group PM.");
}

void leave(const Context& context, const Conversation& conversation, const User& user) {
    depart(context, conversation, user, "left");
}

void kick(const Context& context, const Conversation& conversation, const User& user) {
    // The state is set even for one who had already left, which takes them off the list that
    // others see. The check below still goes by the snapshot from before this change.
    setState(context, conversation, user, "kicked");
    // A kicked player may read up to this entry, which for one who had left would be more than they took part in.
    if (!conversation.has(user)) return;
    const qint64 entry = addEntry(context, conversation.id, user, "kicked", user.nickname + " was kicked");
    context.db.run("UPDATE participants SET kicked_id = ? WHERE conversation_id = ? AND user_id = ?", entry,
                   conversation.id, user.id);
}

void closeOneToOne(const Context& context, const User& unfollower, const User& other) {
    // Several conversations may have just these two present, such as a group that shrank to them.
    // Each pass takes the unfollower out of one, so the lookup no longer matches it and the loop
    // can end.
    while (const auto conversation = findConversationOf(context, {unfollower, other})) {
        depart(context, *conversation, unfollower, "unfollowed");
    }
}

// Either of the two may be the one who went, so both directions are tried.
void reopenOneToOne(const Context& context, const User& first, const User& second) {
    readmit(context, first, second);
    readmit(context, second, first);
}

}  // namespace tollundra::server
