/*
 * Draws one menu entry and reacts to touches on it. A row with a count starts with a spinner
 * beside the count's word, and show() puts the number in once the statistics hold it. A press
 * lights the row after a short wait, and a release opens the entry's level or calls its function.
 */
#include "users/profile/profile_row.h"

#include "core/display/spinner.h"
#include "core/text/formatting.h"
#include "framework/widgets/tappable.h"
#include "platform/time/timers.h"

namespace tollundra::users {
namespace {

constexpr double kMiddle = ProfileRow::kHeight / 2;
constexpr double kIconSide = 28;
constexpr double kCountY = 29;
constexpr QColor kShaded(227, 231, 236);

// Where there is no icon, the text moves into its place at the margin.
double textLeft(const MenuEntry& entry) { return kProfileMargin + (entry.icon.isEmpty() ? 0 : kIconSide + 10); }

}  // namespace

ProfileRow::ProfileRow(MenuEntry entry, Screen& screen)
    : entry_(std::move(entry)), ground_(add<Rect>(screenWidth(), kHeight)) {
    // A hairline along the lower edge, added after the ground so that it lies on top.
    add<Rect>(0, kHeight - 0.5, screenWidth(), 0.5, black(35));
    if (!entry_.icon.isEmpty()) {
        add<Image>(At::centerLeft(kProfileMargin, kMiddle), "categories/" + entry_.icon + ".png", kIconSide, kIconSide);
    }
    add<Image>(At::centerRight(screenWidth() - 14, kMiddle), "rightarrow.png", 7, 13);
    addLabels();
    // Gives ground and labels their first colours, so it must follow addLabels().
    setLit(false);

    const auto choose = [this, &screen] {
        // A level must name its page, which is read here without a test; an entry without a level
        // must have `act`.
        entry_.level ? screen.goDeeper(*entry_.level->page, *entry_.level) : entry_.act();
    };
    makeTappable(*this, {.handOver = kInProfile,
                         .onHighlight = {*this, [this](bool pressed) { press(pressed); }},
                         .onRelease = {*this, choose}});
}

void ProfileRow::addLabels() {
    const double left = textLeft(entry_);
    label_ = add<Text>(At::centerLeft(left, entry_.count ? 14 : kMiddle), entry_.label, Font::regular(14));
    // Such a row has neither spinner nor count line, which is why setLit() tests for the line.
    if (!entry_.count) return;
    spinner_ = creator::makeSprite(*this, left + 5, kCountY, {.scale = 0.4, .dark = true});
    countLine_ = add<Text>(At::centerLeft(left + 13, kCountY), entry_.countWord, Font::regular(10));
}

void ProfileRow::show(const ProfileStats& stats) {
    // The entry's member pointer picks its number out of the statistics; a null pointer counts as
    // no number.
    const ProfileStats::Count count = entry_.count ? stats.*entry_.count : std::nullopt;
    if (!count) return;
    dispose(spinner_);
    countLine_->setText(creator::indentString(*count, ' ') + ' ' + entry_.countWord);
    // Moves the line left by 13, into the room that the spinner took.
    countLine_->setX(textLeft(entry_));
}

// The wait keeps a row from flashing at the start of a scroll.
void ProfileRow::press(bool pressed) {
    // Both a release and a new press end a wait still running, so a touch shorter than 50 ms
    // leaves the row unlit.
    lighting_.cancel();
    setLit(false);
    if (pressed) lighting_ = after(*this, 50ms, [this] { setLit(true); });
}

void ProfileRow::setLit(bool lit) {
    const QColor ownGround = entry_.isShaded ? kShaded : kWhite;
    ground_.setFill(lit ? gray(217) : ownGround);
    label_->setColor(lit ? kWhite : gray(30));
    if (countLine_) countLine_->setColor(lit ? kWhite : gray(100));
}

}  // namespace tollundra::users
