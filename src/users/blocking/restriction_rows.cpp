/*
 * Draws the user rows and turns touches into callbacks. The base row draws avatar, name and role
 * and calls back after a delay; the derived rows let it draw first and then add a tick or a scope
 * at the right end. Those two look up their state by user id in the RestrictionList they refer to,
 * so that list must outlive them.
 */
#include "users/blocking/restriction_rows.h"

#include "core/app_info.h"
#include "core/text/formatting.h"
#include "framework/avatars/avatar.h"
#include "framework/lists/notice_rows.h"
#include "framework/widgets/tappable.h"
#include "platform/time/timers.h"
#include "users/admin.h"

namespace tollundra::users {
namespace {

constexpr double kHeight = 24;
constexpr double kMiddle = kHeight / 2;
constexpr double kMargin = 8;
constexpr double kNameLeft = 30;
// The strip at the right end that the name leaves free, and the touch area for the scope.
constexpr double kScopeZone = 82;
constexpr Millis kDelay = 120ms;
constexpr Font kFont = Font::light(12);
constexpr QColor kInk = gray(30);

}  // namespace

CompactUserRow::CompactUserRow(RestrictedUser user, Millis delay, Callback<void()> onChosen)
    : TableRow(clearRow(kHeight)),
      user_(std::move(user)),
      delay_(delay),
      onChosen_(std::move(onChosen)),
      highlight_({.background = gray(150), .text = kWhite, .linger = delay}) {}

void CompactUserRow::render(RowView& view) {
    view.add<Avatar>(At::centerLeft(kMargin, kMiddle), user_.avatar, 2);
    // In a row 242 wide the name gets 242 - 30 - 82 = 130 before it is shortened.
    const auto& name = view.add<Text>(At::centerLeft(kNameLeft, kMiddle),
                                      elideText(user_.nickname, kFont, width() - kNameLeft - kScopeZone), kFont, kInk);
    const At roleAt = At::centerLeft(name.right() + 4, kMiddle);
    // Tested first, so an admin who is also among the moderators is marked as admin.
    if (user_.udid == kAdminUdid) {
        view.add<Text>(roleAt, "(Adm)", kFont, QColor(111, 33, 33, 240));
    } else if (appInfo().moderators.contains(user_.udid)) {
        view.add<Text>(roleAt, "(Mod)", kFont, QColor(33, 83, 111, 240));
    }
}

void CompactUserRow::onEvent(RowEvent event) {
    highlight_.follow(*view(), event);
    // The wait is as long as the highlight lingers, since both take the same delay. The row owns
    // the timer, because the callback uses its members.
    if (isSelection(event)) after(*this, delay_, [this] { onChosen_(); });
}

FoundUserRow::FoundUserRow(RestrictedUser user, const RestrictionList& list, Callback<void()> onChosen)
    : CompactUserRow(std::move(user), kDelay, std::move(onChosen)), list_(list) {}

void FoundUserRow::render(RowView& view) {
    CompactUserRow::render(view);
    tick_ = view.add<Image>(At::centerRight(width() - kMargin, kMiddle), "blockignoreuserscheckmark.png", 18, 18);
    updateTick();
}

void FoundUserRow::updateTick() {
    // tick_ is empty until the row has been drawn, and the pop-up also updates rows before that.
    // render() then sets the right state itself.
    if (tick_) tick_->setVisible(list_.find(user().id) != nullptr);
}

IgnoredUserRow::IgnoredUserRow(RestrictedUser user, RestrictionList& list, Callback<void()> onChosen)
    : CompactUserRow(std::move(user), kDelay, std::move(onChosen)), list_(list) {}

// Reads the scope from the list and not from user(), a copy that cycleScope() does not touch. A
// user no longer listed gives an empty label.
QString IgnoredUserRow::scopeLabel() const {
    const RestrictedUser* listed = list_.find(user().id);
    return listed ? creator::firstToUpper(listed->scope) : QString();
}

void IgnoredUserRow::render(RowView& view) {
    CompactUserRow::render(view);
    arrows_ = view.add<Image>(At::centerRight(width() - kMargin, kMiddle), "ignoredtype-arrows.png", 8, 10);
    auto& scope = view.add<Text>(At::centerRight(arrows_->left() - 4, kMiddle), scopeLabel(), kFont, kInk);
    // `scope` is held by reference; the callback below is tied to `view`, which holds that text.
    const auto cycle = [this, &scope] {
        list_.cycleScope(user().id);
        scope.setText(scopeLabel());
    };
    // An invisible area over the label and arrows takes touches there, so that they change the
    // scope, while a selection of the row itself runs onChosen.
    makeTappable(view.add<Rect>(width() - kScopeZone, 0, kScopeZone, kHeight, kTransparent),
                 {.handOver = HandOver::beyond(1), .onRelease = {view, cycle}});
}

void IgnoredUserRow::onEvent(RowEvent event) {
    CompactUserRow::onEvent(event);
    const bool isLit = event == RowEvent::Press || isSelection(event);
    // Needs the image that render() makes, so the row must be drawn before it gets events.
    arrows_->setAsset(isLit ? "ignoredtype-arrows-over.png" : "ignoredtype-arrows.png");
}

}  // namespace tollundra::users
