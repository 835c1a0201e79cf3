#include "uploads/posting/form/seed_check.h"

#include "uploads/posting/api.h"

namespace tollundra::uploads {

void SeedCheck::run(const UploadTarget& target, const FilledForm& form) {
    if (!target.isUnique() || form.title.isEmpty() || !form.entry) return;
    if (form.lacksPort(target) || form.lacksWorldType(target)) return;

    newestCheck_.reset();
    enter(State::Checking);
    const auto judge = [this, isServer = target.isServer()](api::Duplicates found) {
        duplicates_ = std::move(found.page);
        if (!duplicates_.records.empty()) return enter(State::Exists);
        enter(isServer && !found.isUp ? State::Down : State::Available);
    };
    api::checkSeed(newestCheck_, target, form, judge, [this] { enter(State::Failed); });
}

void SeedCheck::forget() {
    newestCheck_.reset();
    enter(State::Unchecked);
}

void SeedCheck::enter(State state) {
    state_ = state;
    onChanged.notify(state);
}

}  // namespace tollundra::uploads
