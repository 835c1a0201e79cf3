/*
 * Lets the user pick people for a conversation and opens the one that the server returns for them.
 * picks_ maps each picked id to that user's mutual followers; it drives the availability of the
 * contacts and is what finish sends. waiting_ holds the progress display of the running request
 * and is reset on success and failure alike.
 */
#include "messages/inbox/composer.h"

#include "core/alerts/alerts.h"
#include "core/globals.h"
#include "framework/people/conversation_link.h"
#include "framework/screen_names.h"
#include "framework/widgets/button.h"
#include "platform/native/activity_indicator.h"

namespace tollundra::messages {

Composer::Composer()
    : ContactPicker("Select users to PM", "Remember Group PM requires all participants to follow each other") {
    content().add<Button>(At::topRight(screenWidth() - 10, 25), "done", 52, 30, *this, [this] { finish(); });
    api::getMutualFollowers(whileOpen(), globals().udid,
                            [this](std::vector<Contact> contacts) { showContacts(std::move(contacts)); });
}

Contact::Availability Composer::availability(const Contact& contact) const {
    const auto knowsContact = [&](const QSet<QString>& mutuals) { return mutuals.contains(contact.user.udid); };
    // With nothing picked, all_of is true and everyone fits. With A: {B, C} and B: {A, C} picked,
    // C fits and D does not; A is missing from its own set, so picked contacts are let through
    // separately.
    const bool fits = isPicked(contact) || std::all_of(picks_.begin(), picks_.end(), knowsContact);
    return fits ? Contact::Availability::Yes : Contact::Availability::No;
}

bool Composer::confirmRoomFor(const Contact& contact) const {
    // A picked contact passes even when the conversation is full, so that it can be deselected.
    return isPicked(contact) || confirmRoomBeside(picks_.size());
}

void Composer::choose(const Contact& contact) {
    if (picks_.remove(contact.user.udid) > 0) return refresh();
    pick(contact.user.udid);
}

void Composer::pick(const QString& udid) {
    const auto onReply = [this, udid](const std::vector<Contact>& mutuals) {
        waiting_.reset();
        // The lookup creates the entry even when the reply is empty, and that entry is what makes
        // the user picked. Until the reply arrives, or if it fails, nothing is picked.
        QSet<QString>& known = picks_[udid];
        for (const Contact& mutual : mutuals) known.insert(mutual.user.udid);
        refresh();
    };
    waiting_ = showActivityIndicator();
    api::getMutualFollowers(whileOpen(), udid, onReply, [this] { waiting_.reset(); });
}

void Composer::finish() {
    if (picks_.isEmpty()) {
        creator::showAlert("No users selected", "You have to pick at least one user to PM with.");
        return;
    }
    const auto open = [this](const PmSession& session) {
        waiting_.reset();
        openConversation(session, screens::kPmMenu, Effect::ToBottom);
    };
    waiting_ = creator::showProgress("", "Retrieving PM session");
    api::getPmSession(whileOpen(), picks_, open, [this] { waiting_.reset(); });
}

}  // namespace tollundra::messages
