/*
 * Holds the state of one open conversation and tells its listeners when that changes. start() asks
 * for the history and arms a timer; each poll passes lastMsgId_ to the server, and its reply arms
 * the next. History and polled entries both go through take(), which brings the participants up to
 * date before it notifies onEntries, while send() reports its own entry directly. What the user
 * asks to change reaches record_ only when the reply has come, and other screens see it there
 * because the record is shared.
 */
#include "messages/conversation/conversation.h"

#include "core/alerts/alerts.h"
#include "core/app_info.h"
#include "core/globals.h"
#include "platform/time/timers.h"

namespace tollundra::messages {
namespace {

const QString kSeparator = QStringLiteral(", ");

// Gives end() for an unknown udid, so the result has to be compared before it is used.
auto findUser(auto& users, const QString& udid) { return std::ranges::find(users, udid, &UserSummary::udid); }

bool holds(const std::vector<UserSummary>& users, const QString& udid) { return findUser(users, udid) != users.end(); }

void drop(std::vector<UserSummary>& users, const QString& udid) {
    std::erase_if(users, [&](const UserSummary& user) { return user.udid == udid; });
}

void reportRefusal(PostResult::Status status) {
    const auto couldNotSend = [](const QString& reason) { creator::showAlert("Could not send message", reason); };
    switch (status) {
        using enum PostResult::Status;
        case NotParticipating: return couldNotSend("You do not seem to be participating in this PM session.");
        case NotFollowing: return couldNotSend("You are not following one or more users in this PM session.");
        case UserNotFollowing: return couldNotSend("The user has unfollowed and closed this session.");
        case TicketClosed: creator::showAlert("Closed", "The report ticket has been closed."); break;
        case Sent:
        case Unknown: break;
    }
}

}  // namespace

UserSummary ownSummary() {
    const Globals& own = globals();
    return {.udid = own.udid, .nickname = own.nickname, .avatar = own.avatar_code, .bios = own.userbios};
}

// A nickname may itself hold the separator, so the list is not split.
QString withoutNickname(const QString& nicknames, const QString& nickname) {
    // The frame puts a separator on both sides of every item, so only a whole one matches. Taking
    // "Bob" out of "Ann, Bob, Cy" finds it at 5 in ", Ann, Bob, Cy, ", leaves ", Ann, Cy, " and,
    // once unframed, "Ann, Cy". Of two equal nicknames only the first goes.
    QString framed = kSeparator + nicknames + kSeparator;
    const qsizetype at = framed.indexOf(kSeparator + nickname + kSeparator);
    if (at < 0) return nicknames;
    framed.remove(at, kSeparator.size() + nickname.size()).chop(kSeparator.size());
    return framed.mid(kSeparator.size());
}

// The later initialisers read the member record_, not the moved-from parameter, so record_ has to
// stay declared before them. A conversation that does not exist yet counts as loaded, since it has
// no history to wait for.
Conversation::Conversation(std::shared_ptr<PmSession> record, PageRange history)
    : record_(std::move(record)),
      history_(history),
      atEntry_(record_->users),
      others_(record_->users),
      isLoaded_(!record_->exists()) {}

bool Conversation::isAdmin() const { return record_->admin == globals().udid; }

void Conversation::start() {
    armPoll();
    if (isLoaded_) return;
    api::getMessages(*this, address(), history_, [this](const PmEntries& entries) {
        isLoaded_ = true;
        take(entries, Origin::History);
    });
}

void Conversation::armPoll() {
    // Until the history is in, the timer only arms itself again, so no poll can overtake the
    // history request.
    after(*this, appInfo().pm_polltime, [this] { isLoaded_ ? poll() : armPoll(); });
}

void Conversation::poll() {
    // Returning without arming the timer ends the polling for good.
    if (wasKicked_) return;
    api::getNewMessages(*this, record_->sessionid, lastMsgId_, [this](const PmEntries& entries) {
        const double pollsPerRefresh = std::ceil(static_cast<double>(appInfo().pm_polltime.count()) / 60);
        if (++pollCount_ >= pollsPerRefresh || !entries.messages.empty()) {
            pollCount_ = 0;
            onAgesStale.notify();
        }
        if (!entries.messages.empty()) take(entries, Origin::Poll);
        armPoll();
    });
}

void Conversation::take(const PmEntries& entries, Origin origin) {
    for (const PmMessage& entry : entries.messages) {
        // wasKicked_ is read anew for each entry: whatever follows the user's own kick in the same
        // batch counts as closed, so a later Joined entry cannot lift the suspension.
        apply(entry, entries.isClosed || wasKicked_);
        lastMsgId_ = entry.id;
    }
    onEntries.notify(entries.messages, origin);
}

void Conversation::apply(const PmMessage& entry, bool isClosed) {
    if (entry.type == PmMessage::Type::Kicked && entry.author.udid == globals().udid && !isClosed) {
        wasKicked_ = true;
        return onSuspension.notify(true);
    }
    // Searches atEntry_ because others_ loses those who leave; a Joined entry can still find the
    // summary to put back.
    const auto participant = findUser(atEntry_, entry.author.udid);
    if (participant == atEntry_.end()) return;
    if (entry.type == PmMessage::Type::Left) {
        setPresent(*participant, false);
        if (isClosed) onSuspension.notify(true);
    } else if (entry.type == PmMessage::Type::Joined) {
        setPresent(*participant, true);
        if (!isClosed) onSuspension.notify(false);
    }
}

// Adds nobody twice, but notifies onPresence even when others_ already agreed.
void Conversation::setPresent(const UserSummary& user, bool isPresent) {
    if (!isPresent) {
        drop(others_, user.udid);
    } else if (!holds(others_, user.udid)) {
        others_.push_back(user);
    }
    onPresence.notify(user.udid, isPresent);
}

void Conversation::send(const QString& text) {
    onAgesStale.notify();
    // Goes round take(), so lastMsgId_ stays at the last entry that came from the server.
    onEntries.notify({{.message = text, .author = ownSummary(), .sentAt = unixTime()}}, Origin::Own);
    api::postMessage(*this, address(), history_, text, [this](const PostResult& result) {
        reportRefusal(result.status);
        if (result.status == PostResult::Status::Sent && !record_->exists()) adoptId(result.sessionid);
    });
}

// What was set before the conversation existed had nothing to stick to on the server.
void Conversation::adoptId(const QString& sessionid) {
    // Has to come first, because rename() and setNotifications() read the id to address their
    // requests.
    record_->sessionid = sessionid;
    if (!record_->sessionName.isEmpty()) rename(record_->sessionName, {});
    // An unset value does not equal false, so only a known "off" is sent.
    if (record_->notifications == false) setNotifications(false, {});
}

void Conversation::rename(const QString& name, Callback<void()> done) {
    const QString sentTo = record_->sessionid;
    api::updatePmSession(*this, sentTo, name, [this, sentTo, name, done = std::move(done)] {
        // The id changed while the request was under way, as when the first message was answered
        // in between. The name went out under the former id, so it is sent again, and the record
        // and `done` wait for that second reply.
        if (sentTo != record_->sessionid) return rename(name, done);
        record_->sessionName = name;
        done();
    });
}

void Conversation::setNotifications(bool on, Callback<void()> done) {
    const QString sentTo = record_->sessionid;
    api::togglePmNotification(*this, sentTo, on, [this, sentTo, on, done = std::move(done)] {
        if (sentTo != record_->sessionid) return setNotifications(on, done);
        record_->notifications = on;
        done();
    });
}

void Conversation::invite(const UserSummary& user, Callback<void(InviteResult)> done) {
    api::addUserToPm(*this, address(), user.udid, [this, user, done = std::move(done)](InviteResult result) {
        if (result == InviteResult::Added) {
            // Keeps a repeated Added from listing the user twice. The nickname goes in before the
            // user does, because the separator depends on the list as it was: "Ann" joins an empty
            // one as "Ann", then "Bob" as ", Bob".
            if (!holds(record_->users, user.udid)) {
                record_->nicknames += record_->users.empty() ? user.nickname : kSeparator + user.nickname;
                record_->users.push_back(user);
            }
            setPresent(user, true);
        }
        done(result);
    });
}

void Conversation::kick(const UserSummary& user, Callback<void()> done) {
    api::kickUserFromPm(*this, address(), user, [this, user, done = std::move(done)] {
        // onPresence is not notified here; the caller learns of the kick through `done`. atEntry_
        // is left alone, so a later Joined entry can bring back someone it holds.
        drop(others_, user.udid);
        drop(record_->users, user.udid);
        record_->nicknames = withoutNickname(record_->nicknames, user.nickname);
        done();
    });
}

}  // namespace tollundra::messages
