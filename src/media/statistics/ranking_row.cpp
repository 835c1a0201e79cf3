/*
 * Draws one user of a ranking in one of two layouts and reports a press to the owner's callback.
 * Online users get a pulsing status on the second line; ranked users get their place on the left
 * and their figure below the name. Both layouts share drawUser() for the avatar and the name.
 */
#include "media/statistics/ranking_row.h"

#include "core/text/cuts.h"
#include "framework/avatars/avatar.h"
#include "framework/people/online_status.h"

namespace tollundra::media {
namespace {

constexpr double kAvatarCell = 3.5;
// Vertical centre of the second line. The name above it ends at 21, one below the middle of the 40
// high row.
constexpr double kSecondLine = 29;
constexpr int kNameLimit = 32;
constexpr int kFollowedNameLimit = 26;
constexpr QColor kOnlineColor{150, 235, 110};
constexpr QColor kSeparatorColor = white(50);

}  // namespace

RankingRow::RankingRow(Ranking::Kind kind, RankedUser user, Callback<void(const UserSummary&)> onOpen)
    : TableRow(clearRow(kHeight)), kind_(kind), user_(std::move(user)), onOpen_(std::move(onOpen)) {}

void RankingRow::render(RowView& view) { kind_ == Ranking::Kind::Online ? drawOnline(view) : drawRanked(view); }

// A press opens the profile at once, without waiting for the finger to lift.
void RankingRow::onEvent(RowEvent event) {
    if (event != RowEvent::Press && event != RowEvent::Tap) return;
    // The highlight is told of a tap even on a mere press, since the profile opens right away.
    highlight_.follow(*view(), RowEvent::Tap);
    onOpen_(user_);
}

void RankingRow::drawOnline(RowView& view) const {
    drawUser(view, 20, 62, kNameLimit);
    auto& status = view.add<Group>();
    status.add<OnlineDot>(At::centerLeft(62, kSecondLine), true);
    status.add<Text>(At::centerLeft(74, kSecondLine), "Online", Font::light(11), kOnlineColor);
    // The dot and the word share a group so that they pulse as one.
    pulse(status);
    view.add<Rect>(20, kHeight - 1, width() - 20, 1, kSeparatorColor);
}

void RankingRow::drawRanked(RowView& view) const {
    const bool isGame = kind_ == Ranking::Kind::MiniGame;
    // The rank is the row's place in the table, so it runs on across pages, and a row of another
    // sort placed above would shift it.
    const QString rank = QString::number(index() + 1);
    // Ranks of three digits get a slightly smaller font in games: index 99 gives "100" at 19.
    view.add<Text>(At::center(22, kHeight / 2), rank, Font::regular(isGame && rank.size() >= 3 ? 19 : 20));

    const double left = isGame ? 86 : 84;
    drawUser(view, 43, left, isGame ? kNameLimit : kFollowedNameLimit);
    view.add<Text>(At::centerLeft(left, kSecondLine), isGame ? user_.figure : user_.figure + " followers",
                   Font::light(11));
    view.add<Rect>(0, kHeight - 1, width(), 1, kSeparatorColor);
}

void RankingRow::drawUser(RowView& view, double avatarLeft, double nameLeft, int nameLimit) const {
    view.add<Avatar>(At::centerLeft(avatarLeft, kHeight / 2), user_.avatar, kAvatarCell);
    view.add<Text>(At::bottomLeft(nameLeft, kHeight / 2 + 1), cutToCharacters(user_.nickname, nameLimit, "..."),
                   Font::regular(14));
}

}  // namespace tollundra::media
