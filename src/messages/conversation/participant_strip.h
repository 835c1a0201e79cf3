// The sideways strip of a conversation's participants, from which its admin kicks and invites.
#pragma once

#include "framework/widgets/scroll_view.h"
#include "messages/conversation/conversation.h"
#include "messages/conversation/participant_entry.h"

namespace tollundra::messages {

// Its origin is its top-left corner.
class ParticipantStrip : public Group {
public:
    static constexpr double kHeight = 40;

    struct Actions {
        Callback<void(const UserSummary&)> openProfile;
        Callback<void()> openInvitation;
    };

    ParticipantStrip(Conversation& conversation, double width, Actions actions);

    // One who had left is in the strip already.
    void welcome(const UserSummary& user);

private:
    ParticipantEntry& addEntry(const UserSummary& user);
    void addInviteEntry();
    ParticipantEntry* entryOf(const QString& udid) const;
    void closeRanks();

    bool confirmLoaded() const;
    void askToKick(ParticipantEntry& entry);
    void kick(ParticipantEntry& entry);

    Conversation& conversation_;
    Actions actions_;
    ScrollView& view_;
    std::vector<Ref<ParticipantEntry>> entries_;
    Ref<Group> inviteEntry_;
};

}  // namespace tollundra::messages
