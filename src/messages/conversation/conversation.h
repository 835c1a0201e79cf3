// One visit to a conversation, apart from its drawing: who takes part, its entries as they arrive, and every change
// that the user asks for.
#pragma once

#include "messages/conversations_api.h"

namespace tollundra::messages {

// The logged-in user.
UserSummary ownSummary();

// Takes one whole item out of a list joined by ", ".
QString withoutNickname(const QString& nicknames, const QString& nickname);

// Its requests and its polling end with its lifetime.
class Conversation : public Lifetime {
public:
    enum class Origin { History, Poll, Own };

    // `record` is the one in the navigation state, and is changed in place for the screens that come after.
    Conversation(std::shared_ptr<PmSession> record, PageRange history);

    // Asks for the history, and polls from then on.
    void start();

    const PmSession& record() const { return *record_; }
    // The other participants, without those who have left.
    const std::vector<UserSummary>& others() const { return others_; }
    bool isLoaded() const { return isLoaded_; }
    bool isAdmin() const;

    // Reports the message as an entry at once, and a refusal in an alert.
    void send(const QString& text);
    void rename(const QString& name, Callback<void()> done);
    void setNotifications(bool on, Callback<void()> done);
    void invite(const UserSummary& user, Callback<void(InviteResult)> done);
    void kick(const UserSummary& user, Callback<void()> done);

    // The history is reported even when it is empty.
    Listeners<void(const std::vector<PmMessage>&, Origin)> onEntries;
    Listeners<void()> onAgesStale;
    Listeners<void(const QString& udid, bool isPresent)> onPresence;
    Listeners<void(bool suspended)> onSuspension;

private:
    PmAddress address() const { return {record_->sessionid, others_}; }

    void armPoll();
    void poll();
    void take(const PmEntries& entries, Origin origin);
    void apply(const PmMessage& entry, bool isClosed);
    void setPresent(const UserSummary& user, bool isPresent);
    void adoptId(const QString& sessionid);

    std::shared_ptr<PmSession> record_;
    PageRange history_;
    std::vector<UserSummary> atEntry_;
    std::vector<UserSummary> others_;
    bool isLoaded_;
    bool wasKicked_ = false;
    qint64 lastMsgId_ = 0;
    int pollCount_ = 0;
};

}  // namespace tollundra::messages
