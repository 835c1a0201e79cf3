/*
 * Draws the top block of the side menu and turns its taps into destinations. render() splits it in
 * two: search, profile and messages go into a pinned group, while logo and shortcuts lie directly
 * in the view. stretch() then shifts the pinned group and the logo against the list's pull. Parts
 * that depend on the account summary sit in groups of their own, which are emptied and drawn again
 * at each of its changes. Except for the search, destinations pass through go(), which needs a
 * Game Center login.
 */
#include "framework/menu/account_row.h"

#include "core/alerts/prompts.h"
#include "core/display/badge.h"
#include "core/display/spinner.h"
#include "core/globals.h"
#include "framework/controls/text_field.h"
#include "framework/hooks.h"
#include "framework/menu/entry_rows.h"
#include "framework/menu/profile_card.h"
#include "framework/menu/sliding_group.h"
#include "framework/widgets/button.h"
#include "framework/widgets/table_view.h"
#include "framework/widgets/tappable.h"
#include "platform/native/status_bar.h"

namespace tollundra::menu {
namespace {

constexpr double kRowHeight = 160 + kStatusBarHeight;
constexpr double kSearchHeight = 60;
// The middle of what the status bar leaves of the search strip: with a bar of 20, (20 + 60) / 2 =
// 40.
constexpr double kFieldY = (kStatusBarHeight + kSearchHeight) / 2;
// Kept free to the right of the profile card. The messages button takes 38 of it and its margin 8.
constexpr double kMessagesRoom = 54;
constexpr double kLogoTop = kSearchHeight + ProfileCard::kHeight;
constexpr double kShortcutTop = kLogoTop + 3;
constexpr double kShortcutSize = 40;
constexpr double kCaptionTop = kShortcutSize + 1;
constexpr Font kCaptionFont = Font::light(11);

// Its origin is the top centre of its icon. `column` counts from 0 to 2.
Group& addShortcut(Group& parent, int column, const QString& icon, std::function<void()> action) {
    auto& shortcut = parent.add<Group>();
    // The centres of three equal columns: in a menu 270 wide they are 45, 135 and 225.
    shortcut.moveTo(menuWidth() * (2 * column + 1) / 6, kShortcutTop);
    shortcut.add<Image>(At::topCenter(0, 0), icon, kShortcutSize, kShortcutSize);
    // The touch area is twice as wide as the icon and reaches down to the row's foot, so it takes
    // in the caption too.
    auto& area = shortcut.add<Rect>(At::topCenter(0, 0), 2 * kShortcutSize, kRowHeight - kShortcutTop, kTransparent);
    makeTappable(area, {.onHighlight = dimming(shortcut), .onRelease = {shortcut, std::move(action)}});
    return shortcut;
}

void drawUploadsAmount(Group& caption) {
    // There are three cases: a number before the word, a spinner while nobody is logged in, and
    // the word alone when the login is there but the amount is not.
    const std::optional<int> amount = globals().gamecenter ? globals().uploadsAmount : std::nullopt;
    double left = 0;
    if (amount) {
        left = caption.add<Text>(QString::number(*amount), Font::bold(kCaptionFont.size)).right() + 3;
    } else if (!globals().gamecenter) {
        left = creator::makeSprite(caption, 5, 6.5, {.scale = 0.4}).right() + 3;
    }
    caption.add<Text>(At::topLeft(left, 0), amount == 1 ? "Upload" : "Uploads", kCaptionFont);
    // Placed last, because the group can be centred under the icon only once its contents give it
    // a width.
    caption.place(At::topCenter(0, kCaptionTop));
}

}  // namespace

AccountRow::AccountRow(AccountSummary& summary, bool inMessages, Leave leave)
    : TableRow({.height = kRowHeight, .rowColor = kTransparent, .dontRenderOnTouch = true}),
      summary_(summary),
      inMessages_(inMessages),
      leave_(std::move(leave)),
      searchText_(globals().menuSearchLabel) {}

void AccountRow::render(RowView& view) {
    const double scale = globals().scaleFrom320;
    // Added before the pinned group, so the logo lies behind it.
    logo_ = view.add<Image>(At::center(menuWidth() / 2, kLogoTop), "menu-logo.png", std::ceil(126 * scale),
                            std::ceil(59 * scale));
    pinned_ = view.add<Group>();
    drawSearch(*pinned_);
    pinned_->add<ProfileCard>(summary_, menuWidth() - kMessagesRoom).setY(kSearchHeight);
    drawMessagesButton(*pinned_);
    drawShortcuts(view);
    // The row may be drawn while the list is pulled down, so the new objects are brought to the
    // present pull at once.
    stretch();
}

void AccountRow::onEvent(RowEvent event) {
    if (isSelection(event)) go(ownProfile());
}

void AccountRow::drawSearch(Group& parent) {
    auto& strip = parent.add<Rect>(width(), kSearchHeight, kBandColor);
    const auto search = [this](const TextFieldEvent& event) {
        // Kept at every event of the field, so that a row drawn anew starts with the text typed so
        // far.
        searchText_ = event.text;
        // Goes to leave_ directly, so the search works without the login that go() asks for.
        if (event.submitted()) leave_(userSearch(event.text));
    };
    auto& field = parent.add<TextField>(At::centerLeft(8, kFieldY),
                                        TextFieldOptions{.id = "menuSearchUserField",
                                                         .background = SliceSheet{"searchbg-slice", 3, 4, 24},
                                                         .width = menuWidth() - 16,
                                                         .height = 24,
                                                         .insets = {.leftPadding = 16},
                                                         .font = Font::light(14),
                                                         .defaultColor = kWhite,
                                                         .defaultLabel = searchText_,
                                                         .initialLabel = "Search user",
                                                         .initialColor = white(225),
                                                         .displayInitialLabel = searchText_.isEmpty(),
                                                         .onFinished = {*this, search}});
    parent.add<Image>(At::center(20, kFieldY), "search-magnifyer.png", 16, 16);
    // The strip is higher than the field, and a tap beside the field activates it as well.
    makeTappable(strip, {.handOver = HandOver::vertical(2), .onRelease = {field, [&field] { field.activate(); }}});
}

void AccountRow::drawMessagesButton(Group& parent) {
    auto& button = parent.add<Button>(At::centerRight(menuWidth() - 8, kSearchHeight + ProfileCard::kHeight / 2 + 2),
                                      ButtonOptions{.rest = inMessages_ ? "menu-pm-over.png" : "menu-pm.png",
                                                    .over = "menu-pm-over.png",
                                                    .width = 38,
                                                    .height = 27,
                                                    .handOver = kInList,
                                                    .onRelease = {*this, [this] { go(privateMessages()); }}});
    // The badge has its own group because keepDrawn() removes all children of the group it is
    // given, and the button must stay.
    auto& corner = parent.add<Group>();
    corner.moveTo(button.left(), button.top());
    keepDrawn(corner, [this](Group& group) {
        if (const int unread = summary_.unreadMessages(); unread > 0)
            creator::makeBadge(group, QString::number(unread), 8);
    });
}

void AccountRow::drawShortcuts(Group& parent) {
    const auto post = [] {
        if (creator::isGameCenter()) hooks().openUploadWindow("Private", "All");
    };
    const At caption = At::topCenter(0, kCaptionTop);
    // Only the caption is handed to keepDrawn(), so the icon and its touch area outlast a change
    // of the amount.
    keepDrawn(addShortcut(parent, 0, "sidemenu-myuploads.png", [this] { go(ownUploads()); }).add<Group>(),
              drawUploadsAmount);
    addShortcut(parent, 1, "sidemenu-stream.png", [this] { go(stream()); }).add<Text>(caption, "Stream", kCaptionFont);
    addShortcut(parent, 2, "sidemenu-newupload.png", post).add<Text>(caption, "Post new upload", kCaptionFont);
}

void AccountRow::keepDrawn(Group& group, const std::function<void(Group&)>& draw) {
    draw(group);
    // The listener holds a copy of `draw`, since the reference ends with this call. The old
    // children go first, or each change would draw over the last.
    summary_.onChanged.add(group, [&group, draw] {
        group.removeChildren();
        draw(group);
    });
}

void AccountRow::stretch() const {
    if (!view()) return;
    const double pull = std::max(table().getContentPosition(), 0.0);
    // Full size is reached at a pull of twice the logo's height: a logo 59 high is at 0.5 after 59
    // and at 1 after 118.
    const double growth = std::min(pull / (2 * logo_->height()), 1.0);
    // Cancels the list's own movement, so the group stands still on the screen.
    pinned_->setY(-pull);
    // The row has moved down by the whole pull, so taking back half leaves the logo's centre
    // midway in the gap that opens between the profile and the shortcuts.
    logo_->setY(kLogoTop - pull / 2);
    logo_->setAlpha(growth);
    // At rest the alpha of 0 hides the logo, and the lower bound keeps its scale from becoming 0.
    logo_->setScale(std::max(growth, 0.01));
}

void AccountRow::go(const Destination& destination) const {
    if (creator::isGameCenter()) leave_(destination);
}

}  // namespace tollundra::menu
