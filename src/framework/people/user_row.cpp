/*
 * Draws a user's row from a shared record and a set of options. The height is fixed at
 * construction from the note's measured size, and render() then places the last line from the foot
 * upwards, so that it moves down with a longer note. A derived class adds its control through
 * drawControl(), level with the nickname.
 */
#include "framework/people/user_row.h"

#include "core/text/cuts.h"
#include "framework/avatars/avatar.h"
#include "framework/lists/notice_rows.h"
#include "framework/people/online_status.h"
#include "platform/display/text.h"

namespace tollundra {
namespace {

constexpr double kMargin = 10;
constexpr double kTop = 8;
constexpr double kTextLeft = 62;
constexpr double kRoomForControl = 76;
constexpr double kNoteTop = 25;
constexpr double kPlainHeight = 54;
constexpr double kLastLineAboveFoot = 15;
constexpr Font kNoteFont = Font::lightItalic(12);
constexpr Font kLastLineFont = Font::light(11);

double heightOf(const UserRowOptions& options) {
    if (options.note.isEmpty()) return kPlainHeight;
    // A note that measures 30 high gives a row of 54 + 30 - 4 = 80.
    return kPlainHeight + measureText(options.note, kNoteFont, {.width = options.noteWidth}).height() - 4;
}

}  // namespace

// The base is initialised before options_, so the height is measured while `options` still holds
// its values.
UserRow::UserRow(std::shared_ptr<ListedUser> user, UserRowOptions options)
    : TableRow(clearRow(heightOf(options))), user_(std::move(user)), options_(std::move(options)) {}

void UserRow::render(RowView& view) {
    view.add<Rect>(kMargin, height() - 0.5, width() - kMargin, 0.5, white(90));
    view.add<RoundAvatar>(At::topLeft(kMargin, kTop), user_->avatar, 5);
    const double nameY = drawName(view);
    if (!options_.note.isEmpty()) {
        view.add<Text>(At::topLeft(kTextLeft, kNoteTop), options_.note, kNoteFont, white(210),
                       TextBox{.width = options_.noteWidth});
    }

    // A plain row has its last line at 54 - 15 = 39; a row of 80 with a note has it at 80 - 15 + 3
    // = 68.
    const double lastLineY = height() - kLastLineAboveFoot + (options_.note.isEmpty() ? 0 : 3);
    if (options_.footer) {
        view.add<Text>(At::centerLeft(kTextLeft, lastLineY), *options_.footer, kLastLineFont, white(205))
            .shrinkToFit(width() - kTextLeft - kMargin);
    } else {
        drawGameNames(view, lastLineY);
    }
    drawControl(view, nameY);
}

double UserRow::drawName(RowView& view) const {
    const double left = options_.showsOnlineDot ? kTextLeft + 14 : kTextLeft;
    auto& name = view.add<Text>(At::topLeft(left, kTop), options_.name, Font::bold(14));
    // Keeps the right end free for the derived row's control.
    name.shrinkToFit(width() - left - kRoomForControl);
    if (options_.showsOnlineDot) {
        const bool online = isOnline(user_->udid, user_->status);
        auto& dot = view.add<OnlineDot>(At::centerLeft(kTextLeft, name.centerY()), online);
        if (online) pulse(dot);
    }
    // Placed after the shrinking, since it stands 3 to the right of where the name really ends.
    if (user_->flagged) view.add<Image>(At::centerLeft(name.right() + 3, name.centerY()), "flagged-small.png", 12, 12);
    return name.centerY();
}

void UserRow::drawGameNames(RowView& view, double y) const {
    const std::pair<const char*, const QString&> accounts[] = {{"xboxicon.png", user_->xboxUsername},
                                                               {"mojangicon.png", user_->mojangUsername},
                                                               {"psnicon.png", user_->psnUsername}};
    double left = kTextLeft;
    for (const auto& [icon, name] : accounts) {
        view.add<Image>(At::centerLeft(left, y), icon, 11, 11);
        // The next icon starts 22 after this name's right edge, so the spacing follows the cut
        // names and not fixed columns.
        left = view.add<Text>(At::centerLeft(left + 16, y), cutGameName(name), kLastLineFont).right() + 22;
    }
}

void UserRow::onEvent(RowEvent event) {
    highlight_.follow(*view(), event);
    if (isSelection(event)) options_.onSelect();
}

QString cutGameName(const QString& name) {
    // On a screen 320 wide this gives about 9.1 bytes and so 8 characters. A name of 12 plain
    // letters exceeds both and is cut with a count of 7. One of 4 characters with 3 bytes each has
    // 12 bytes but too few characters, and stays whole.
    const double mostBytes = (screenWidth() - 99) * 0.33 / 8;
    const auto leastCharacters = static_cast<qsizetype>(mostBytes - 1);
    const bool isLong = static_cast<double>(byteCount(name)) > mostBytes && characterCount(name) >= leastCharacters;
    return isLong ? cutToCharacters(name, leastCharacters - 1, "...") : name;
}

}  // namespace tollundra
