// The panel from which a conversation's admin invites one more participant.
#pragma once

#include "messages/contact_picker.h"
#include "messages/conversation/conversation.h"

namespace tollundra::messages {

class InviteSheet : public ContactPicker {
public:
    // `onInvited` runs even when the sheet has been closed meanwhile.
    InviteSheet(Conversation& conversation, Callback<void(const UserSummary&)> onInvited);

private:
    bool confirmRoomFor(const Contact& contact) const override;
    void choose(const Contact& contact) override;
    void invite(const UserSummary& user);

    Conversation& conversation_;
    Callback<void(const UserSummary&)> onInvited_;
};

}  // namespace tollundra::messages
