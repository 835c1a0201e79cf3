/*
 * Runs one duplicate check at a time and tells the listeners of each step. `run` moves to
 * Checking, and the reply or its failure moves on to a verdict, while `asked_` keeps the form it
 * was about.
 */
#include "uploads/posting/form/seed_check.h"

#include "uploads/posting/api.h"

namespace tollundra::uploads {

void SeedCheck::run(const UploadTarget& target, const FilledForm& form) {
    if (!target.isUnique() || form.title.isEmpty() || !form.entry) return;
    if (form.lacksPort(target) || form.lacksWorldType(target)) return;

    // Without this, a late reply to the previous check could overwrite the verdict on the new
    // form.
    newestCheck_.reset();
    asked_ = form;
    enter(State::Checking);
    const auto judge = [this, isServer = target.isServer()](api::Duplicates found) {
        duplicates_ = std::move(found.page);
        // Uploads found outrank a server that is down.
        if (!duplicates_.records.empty()) return enter(State::Exists);
        enter(isServer && !found.isUp ? State::Down : State::Available);
    };
    api::checkSeed(newestCheck_, target, form, judge, [this] { enter(State::Failed); });
}

bool SeedCheck::judged(const FilledForm& form) const {
    const auto key = [](const FilledForm& filled) {
        return std::tuple(filled.title, filled.port, filled.entry ? filled.entry->platform : QString(),
                          filled.entry ? filled.entry->version : QString(), filled.worldType);
    };
    return asked_ && key(*asked_) == key(form);
}

void SeedCheck::forget() {
    newestCheck_.reset();
    asked_.reset();
    enter(State::Unchecked);
}

void SeedCheck::enter(State state) {
    state_ = state;
    onChanged.notify(state);
}

}  // namespace tollundra::uploads
