/*
 * Lays a conversation's participants out in a row that scrolls sideways, and lets the admin throw
 * one out or invite another. The constructor fills the row from the record; later arrivals come
 * through welcome, and presence changes dim or restore an entry. A thrown-out entry goes to
 * askToKick and, after a Yes, on to kick. The index in entries_ decides an entry's x, so
 * closeRanks has to run after the list changes behind a finished row.
 */
#include "messages/conversation/participant_strip.h"

#include "core/alerts/alerts.h"
#include "core/display/spinner.h"
#include "framework/toolbar.h"
#include "framework/widgets/button.h"

namespace tollundra::messages {
namespace {

// The first three places are centred at 32, 78 and 124.
double centerOfPlace(size_t index) { return 32 + 46 * static_cast<double>(index); }

// The admin first, then the user, then the rest.
std::vector<UserSummary> inStripOrder(const PmSession& record) {
    std::vector<UserSummary> users = record.users;
    // A record without users gives no entries at all, not even the user's own.
    if (users.empty()) return users;
    users.insert(users.begin(), ownSummary());
    // Being stable, the partition keeps everybody else's order: with users B and C, own user A and
    // admin C, the list goes from A, B, C to C, A, B.
    std::stable_partition(users.begin(), users.end(),
                          [&](const UserSummary& user) { return user.udid == record.admin; });
    return users;
}

}  // namespace

ParticipantStrip::ParticipantStrip(Conversation& conversation, double width, Actions actions)
    : conversation_(conversation),
      actions_(std::move(actions)),
      view_(add<ScrollView>(ScrollViewOptions{.width = width,
                                              .height = kHeight,
                                              .bgColor = kTransparent,
                                              .verticalScrollDisabled = true,
                                              .hideScrollBar = true})) {
    // Open towards the toolbar, where a dragged entry goes.
    clipTo({0, -Toolbar::kHeight, width, Toolbar::kHeight + kHeight});
    view_.content().add<Rect>(width + 1, kHeight, kTransparent);
    for (const UserSummary& user : inStripOrder(conversation.record())) addEntry(user);
    if (conversation.isAdmin() && !conversation.record().isReportTicket()) addInviteEntry();

    conversation.onPresence.add(*this, [this](const QString& udid, bool isPresent) {
        if (ParticipantEntry* entry = entryOf(udid)) entry->setPresent(isPresent);
    });
}

void ParticipantStrip::welcome(const UserSummary& user) {
    if (entryOf(user.udid)) return;
    // The newcomer takes the place just behind the last entry, where the invite entry stands if
    // there is one. With three entries it lands at 170, and closeRanks slides the invite entry on
    // to 216.
    addEntry(user).dropIn();
    closeRanks();
}

ParticipantEntry& ParticipantStrip::addEntry(const UserSummary& user) {
    auto& entry = view_.content().add<ParticipantEntry>(
        user, ParticipantEntry::Options{.isDraggable = conversation_.isAdmin(),
                                        .onTap = actions_.openProfile,
                                        .onThrownOut = {*this, [this](ParticipantEntry& out) { askToKick(out); }}});
    // The size is read before the entry is appended, so it equals the entry's own index.
    entry.setX(centerOfPlace(entries_.size()));
    entries_.emplace_back(entry);
    return entry;
}

void ParticipantStrip::addInviteEntry() {
    const auto invite = [this] {
        if (confirmLoaded()) actions_.openInvitation();
    };
    inviteEntry_ = view_.content().add<Group>();
    inviteEntry_->setX(centerOfPlace(entries_.size()));
    inviteEntry_->add<Button>(At::center(0, ParticipantEntry::kPictureY + 1), "pm-addUser", 40, 40, *this, invite,
                              kInList);
    inviteEntry_->add<Text>(At::topCenter(0, ParticipantEntry::kLabelY), "Invite user", Font::light(7));
}

ParticipantEntry* ParticipantStrip::entryOf(const QString& udid) const {
    // Every Ref is dereferenced here, so closeRanks must have erased a removed entry before the
    // next lookup.
    const auto found = std::ranges::find_if(entries_, [&](const auto& entry) { return entry->user().udid == udid; });
    return found == entries_.end() ? nullptr : found->get();
}

void ParticipantStrip::closeRanks() {
    std::erase_if(entries_, [](const auto& entry) { return !entry; });
    const auto moveToPlace = [](DisplayObject& entry, size_t index) {
        tweenTo(entry, {.time = 200ms, .ease = Ease::InOutQuad, .x = centerOfPlace(index)});
    };
    for (size_t index = 0; index < entries_.size(); ++index) moveToPlace(*entries_[index], index);
    if (inviteEntry_) moveToPlace(*inviteEntry_, entries_.size());
}

bool ParticipantStrip::confirmLoaded() const {
    if (!conversation_.isLoaded()) creator::showAlert("Fetching session", "Please wait for the session to load first.");
    return conversation_.isLoaded();
}

void ParticipantStrip::askToKick(ParticipantEntry& entry) {
    // Each refusal sends the entry home, because one that has been thrown out stays up until it is
    // told to return.
    if (!confirmLoaded()) return entry.goHome();
    if (conversation_.others().size() <= 1) {
        creator::showAlert("Can not kick",
                           "You can only kick users in a Group PM. To exit from this PM swipe to delete it from your "
                           "messages list or unfollow the user.");
        return entry.goHome();
    }
    // The buttons count from one, so clicked(2) means "Yes"; another answer sends the entry home.
    creator::showAlert("Kick " + entry.user().nickname + "?",
                       "Are you sure you want to kick this user from this session?", {"Cancel", "Yes"},
                       {entry, [this, &entry](AlertEvent event) { event.clicked(2) ? kick(entry) : entry.goHome(); }});
}

void ParticipantStrip::kick(ParticipantEntry& entry) {
    // The position is in the entry's own coordinates. Subtracting its y, negative after the drag,
    // puts the spinner at the strip's mid-height: at y = -60 that is 20 + 60 = 80.
    creator::makeSprite(entry, 0, kHeight / 2 - entry.y());
    conversation_.kick(entry.user(), {entry, [this, &entry] {
                                          // The nickname refers into the entry, so the alert text
                                          // is built before the entry is removed. closeRanks comes
                                          // last, to drop the emptied Ref and close the gap.
                                          const QString& nickname = entry.user().nickname;
                                          creator::showAlert("Kicked " + nickname,
                                                             "User " + nickname + " has been kicked");
                                          entry.remove();
                                          closeRanks();
                                      }});
}

}  // namespace tollundra::messages
