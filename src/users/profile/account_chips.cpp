/*
 * Lays out one chip per account kind and fills them all from a single reply. One index stands for
 * the same account in the kinds, the chips and the ordered names. Opening a chip fades the others
 * and slides it to the left edge; closing it slides it back, and only then are the rest lined up
 * and shown again.
 */
#include "users/profile/account_chips.h"

#include "core/alerts/confirm.h"
#include "core/transitions.h"
#include "framework/widgets/tappable.h"
#include "users/profile/api.h"

namespace tollundra::users {
namespace {

// The order must match the array in fill() and the index below.
constexpr std::array kKinds{"xbox", "mojang", "psn", "gamecenter"};
constexpr size_t kGameCenter = 3;
constexpr double kGap = 12;

}  // namespace

AccountChips::AccountChips(ShownUser user) : user_(std::move(user)) {
    for (const char* kind : kKinds) chips_.emplace_back(add<AccountChip>(kind));
    lineUp();
    api::getLinkedUsernames(*this, user_.udid, [this](const LinkedNames& names) { fill(names); });
}

void AccountChips::fill(const LinkedNames& names) {
    const std::array ordered{names.xbox, names.mojang, names.psn,
                             names.gamecenter.isEmpty() ? user_.nickname : names.gamecenter};
    for (size_t index = 0; index < chips_.size(); ++index) {
        chips_[index]->setName(ordered.at(index));
        // The chips become tappable only here, so none can be opened while it still shows its
        // spinner.
        const auto toggle = [this, index] { chips_[index]->isExpanded() ? collapse(index) : expand(index); };
        makeTappable(chips_[index]->face(), {.handOver = kInProfile, .onRelease = {*this, toggle}});
    }
    lineUp();
}

double AccountChips::restingX(size_t index) const {
    double x = 0;
    // Uses the widths as they are now. With chips 60 and 70 wide, the third rests at 60 + 12 + 70
    // + 12 = 154.
    for (size_t before = 0; before < index; ++before) x += chips_[before]->face().width() + kGap;
    return x;
}

// The further a chip has to go, the longer it takes.
Tween AccountChips::slide(size_t index, double x) const {
    // For that third chip at 154 this gives 20 + 154 * 4.6 / 3, about 256 ms. The first takes 20
    // ms.
    const double time = 20 + restingX(index) * 4.6 / static_cast<double>(index + 1);
    return {.time = Millis(qRound(time)), .ease = Ease::OutQuad, .x = x};
}

void AccountChips::lineUp() {
    for (size_t index = 0; index < chips_.size(); ++index) chips_[index]->setX(restingX(index));
}

void AccountChips::expand(size_t index) {
    AccountChip& chip = *chips_[index];
    fadeOthers(index, 0);
    chip.expand();
    // The Game Center name may be just the nickname, and it gets no report button; nor does an
    // account without a name.
    if (user_.isModeratedByViewer() && index != kGameCenter && !chip.name().isEmpty()) {
        chip.addReportButton({*this, [this, index] { offerReport(index); }});
    }
    transitions::to(chip, slide(index, 0), BlockTouch::Yes);
}

void AccountChips::collapse(size_t index) {
    // Comes before the slide is worked out, and lets lineUp() use the short width afterwards.
    chips_[index]->collapse();
    const auto showAll = [this, index] {
        lineUp();
        fadeOthers(index, 1);
    };
    transitions::to(*chips_[index], slide(index, restingX(index)), BlockTouch::Yes, {*this, showAll});
}

void AccountChips::fadeOthers(size_t index, double alpha) {
    for (size_t other = 0; other < chips_.size(); ++other) {
        if (other != index) transitions::to(*chips_[other], {.time = 100ms, .alpha = alpha});
    }
}

void AccountChips::offerReport(size_t index) {
    creator::confirm("Report", "Report the linked username?", {"Cancel", "Report"},
                     {*this, [this, index] { report(index); }});
}

void AccountChips::report(size_t index) {
    api::report_linked_account(*this, user_.udid, chips_[index]->kind(), chips_[index]->name(), [this, index] {
        creator::showAlert("Reported!", "The linked username has been reported.");
        chips_[index]->setName("");
        // Another chip may have been opened meanwhile.
        const auto open = std::ranges::find_if(chips_, [](const auto& chip) { return chip->isExpanded(); });
        // If chip 1 was reported and chip 2 is open when the reply comes, chip 2 is closed. Either
        // way the row is lined up again for the narrower reported chip.
        collapse(open == chips_.end() ? index : static_cast<size_t>(open - chips_.begin()));
    });
}

}  // namespace tollundra::users
