/*
 * Draws the user's card from the globals and the account summary. Any change of the summary runs
 * `draw`, which removes all children and builds them anew, so no part has to be updated in place.
 * The card keeps a reference to the summary, which must therefore outlive it.
 */
#include "framework/menu/profile_card.h"

#include "core/display/spinner.h"
#include "core/globals.h"
#include "core/text/formatting.h"
#include "framework/avatars/avatar.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace tollundra::menu {
namespace {

constexpr double kTextLeft = 62;
constexpr double kNameY = 14;
constexpr double kCountsY = 30;
constexpr double kCaptionY = 44;
constexpr QColor kCaptionBlue{125, 200, 255};

// A spinner stands in for a count that is not known yet. Gives the right end of the word.
double addCount(Group& line, double left, std::optional<qint64> count, const QString& word) {
    DisplayObject* number = nullptr;
    if (count) {
        number = &line.add<Text>(creator::indentString(*count, ' '), Font::bold(12));
    } else {
        number = &creator::makeSprite(line, 0, 0, {.scale = 0.5});
    }
    // Text and spinner are both made without a position and placed here, so the word follows
    // whichever is shown. A number that ends at 20 puts the word at 23.
    number->place(At::centerLeft(left, 0));
    return line.add<Text>(At::centerLeft(number->right() + 3, 0), word, Font::light(12)).right();
}

}  // namespace

ProfileCard::ProfileCard(AccountSummary& summary, double width) : summary_(summary), width_(width) {
    summary.onChanged.add(*this, [this] { draw(); });
    // The listener covers later changes only, so the first drawing is started here.
    draw();
}

void ProfileCard::draw() {
    removeChildren();
    drawAvatar();

    const bool loggedIn = globals().gamecenter;
    add<Text>(At::centerLeft(kTextLeft, kNameY), loggedIn ? globals().nickname : "My profile", Font::bold(15))
        .shrinkToFit(width_ - kTextLeft);
    if (loggedIn) {
        drawCounts();
    } else {
        add<Text>(At::centerLeft(kTextLeft, kCountsY), "Tap to log in", Font::light(11));
    }
    add<Text>(At::centerLeft(kTextLeft, kCaptionY), "My profile", Font::regular(10), kCaptionBlue);
}

void ProfileCard::drawAvatar() {
    auto& framed = add<Group>();
    const double radius = framed.add<RoundAvatar>(globals().avatar_code, 7).width() / 2;
    // During the login a dark disc of the avatar's size and a spinner go over the picture; the
    // frame is added after them and so lies on top.
    if (summary_.isLoggingIn()) {
        framed.add<Circle>(0, 0, radius, black(150));
        creator::makeSprite(framed, 0, 0, {.scale = 0.9});
    }
    framed.add<Image>("menu-bigrect.png", 62, 62);
    // At 0.7 the frame of 62 is about 43 wide. Starting at 10 it ends near 53, short of the text
    // at 62.
    framed.setScale(0.7);
    framed.place(At::centerLeft(10, kHeight / 2 + 2));
}

void ProfileCard::drawCounts() {
    const auto& counts = summary_.counts();
    auto& line = add<Group>();
    // Unknown counts are passed on as empty, so both words appear at once with spinners before
    // them.
    const double middle = addCount(line, 0, counts ? std::optional(counts->followers) : std::nullopt, "Followers");
    const double end =
        addCount(line, middle + 10, counts ? std::optional(counts->following) : std::nullopt, "Following");
    // The line is laid out at full size and then shrunk to the room beside the avatar. With a
    // width of 240 there is room for 178: a line of 200 is scaled to 0.89, one of 150 stays at 1.
    line.setScale(std::min((width_ - kTextLeft) / end, 1.0));
    line.moveTo(kTextLeft, kCountsY);
}

}  // namespace tollundra::menu
