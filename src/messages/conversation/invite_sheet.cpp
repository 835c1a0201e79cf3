/*
 * Offers contacts to add to a conversation and carries the chosen one through to the server's
 * answer. A choice passes from choose() through a confirmation to invite(); a refusal becomes an
 * alert and leaves the sheet open, while a success runs onInvited_ and closes it.
 */
#include "messages/conversation/invite_sheet.h"

#include "core/alerts/confirm.h"

namespace tollundra::messages {
namespace {

// Its title and message; nothing for a success.
std::optional<std::pair<QString, QString>> refusalOf(InviteResult result) {
    switch (result) {
        using enum InviteResult;
        case NotAdmin:
            return {{"Not admin", "You must be the creator of the PM session in order to invite new users."}};
        case NotRegular: return {{"Group PM", "You can only invite new users to regular Group PM sessions."}};
        case NotFollowing: return {{"Could not invite", "The user is not following one or more users in the session."}};
        case AlreadyParticipating: return {{"Already invited", "The user is already participating in the PM session."}};
        case TooManyUsers:
            return {{participantLimitTitle(), "The maximum amount of users for this session has been reached."}};
        case Added: break;
    }
    // Reached for Added, which callers take as success.
    return std::nullopt;
}

}  // namespace

InviteSheet::InviteSheet(Conversation& conversation, Callback<void(const UserSummary&)> onInvited)
    : ContactPicker("Select users to add", "Remember the user must be following all participants in the Group PM"),
      conversation_(conversation),
      onInvited_(std::move(onInvited)) {
    api::getMutualFollowersOfSpecificUsers(whileOpen(), conversation.others(), [this](std::vector<Contact> contacts) {
        showContacts(std::move(contacts));
    });
}

bool InviteSheet::confirmRoomFor(const Contact& /*contact*/) const {
    // The room depends only on how many others take part now, whoever is chosen; those who have
    // left are not counted.
    return confirmRoomBeside(std::ssize(conversation_.others()));
}

void InviteSheet::choose(const Contact& contact) {
    // A copy, because the answer to the question comes after `contact` may have gone.
    const UserSummary user = contact.user;
    creator::confirm("Invite " + user.nickname + "?", "Do you want to invite " + user.nickname + " to the Group PM?",
                     {"Cancel", "Invite"}, {*this, [this, user] { invite(user); }});
}

void InviteSheet::invite(const UserSummary& user) {
    // Captures no bare `this`: the sheet may be closed before the reply, so it is held by a Ref
    // that is tested before use, and onInvited is copied.
    const auto onReply = [sheet = Ref(*this), onInvited = onInvited_, user](InviteResult result) {
        if (const auto refusal = refusalOf(result)) {
            creator::showAlert(refusal->first, refusal->second);
            return;
        }
        onInvited(user);
        if (sheet) sheet->close();
    };
    // Bound to the conversation rather than to the sheet, so that the reply is still handled once
    // the sheet is gone.
    conversation_.invite(user, {conversation_, onReply});
}

}  // namespace tollundra::messages
