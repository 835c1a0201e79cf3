/*
 * Tracks a list of users as its difference from what the server holds. Each entry pairs a user
 * with a status, and edits change that status so that a save can tell what to report. A stored
 * user who is removed stays behind as a Removed entry, which find() treats as absent.
 */
#include "users/blocking/restriction_list.h"

#include <algorithm>

namespace tollundra::users {
namespace {

QString scopeAfter(const QString& scope) {
    if (scope == "all") return "comments";
    return scope == "comments" ? "uploads" : "all";
}

const QString& idOf(const RestrictionList::Entry& entry) { return entry.user.id; }

}  // namespace

std::vector<RestrictionList::Entry>::iterator RestrictionList::entryOf(const QString& id) {
    return std::ranges::find(entries_, id, idOf);
}

// The pointer leads into entries_, so adding or erasing an entry can invalidate it.
const RestrictedUser* RestrictionList::find(const QString& id) const {
    const auto entry = std::ranges::find(entries_, id, idOf);
    return entry == entries_.end() || entry->status == Status::Removed ? nullptr : &entry->user;
}

bool RestrictionList::addStored(const RestrictedUser& user) {
    if (const auto entry = entryOf(user.id); entry != entries_.end()) {
        // An entry that is already here keeps its own scope, which the server may not know.
        entry->status = Status::Rescoped;
        return false;
    }
    entries_.push_back({user, Status::Kept});
    return true;
}

void RestrictionList::add(const RestrictedUser& user) {
    if (const auto entry = entryOf(user.id); entry == entries_.end()) {
        entries_.push_back({user, Status::Added});
    } else if (entry->status == Status::Removed) {
        // The server still has this user, so the entry counts as changed and not as new.
        entry->user.scope = user.scope;
        entry->status = Status::Rescoped;
    }
}

void RestrictionList::remove(const QString& id) {
    const auto entry = entryOf(id);
    if (entry == entries_.end()) return;
    if (entry->status == Status::Added) {
        // The server was never told of this one, so no trace is needed.
        entries_.erase(entry);
    } else {
        entry->status = Status::Removed;
    }
}

void RestrictionList::cycleScope(const QString& id) {
    const auto entry = entryOf(id);
    if (entry == entries_.end()) return;
    entry->user.scope = scopeAfter(entry->user.scope);
    // Added and Removed say more than a changed scope, so they stay.
    if (entry->status == Status::Kept) entry->status = Status::Rescoped;
}

}  // namespace tollundra::users
