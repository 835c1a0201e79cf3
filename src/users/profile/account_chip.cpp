/*
 * Draws a chip whose look follows from its name and from whether it is expanded; a change to
 * either redraws the face through drawName(). The report button sits beside the face, not in it,
 * so a redraw leaves it alone.
 */
#include "users/profile/account_chip.h"

#include <QtMath>

#include "core/display/spinner.h"
#include "core/text/cuts.h"
#include "framework/widgets/button.h"
#include "platform/time/tween.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {
namespace {

constexpr double kMiddle = AccountChip::kHeight / 2;
constexpr double kNameLeft = 22;
constexpr double kPadding = 5;
constexpr Tween kFadedOut{.time = 100ms, .ease = Ease::OutQuad, .alpha = 0};

// The byte limit grows with the screen's scale: at 1.17, 5 * 1.17 = 5.85 is rounded up to 6.
QString shortened(const QString& name) { return cutToBytes(name, qCeil(5 * globals().scaleFrom320), ".."); }

}  // namespace

AccountChip::AccountChip(QString kind) : kind_(std::move(kind)), face_(add<Group>()) {
    drawGround(37);
    creator::makeSprite(face_, 26.5, kMiddle, {.scale = 0.45});
}

void AccountChip::setName(const QString& name) {
    name_ = name;
    drawName();
}

void AccountChip::expand() {
    isExpanded_ = true;
    drawName();
}

void AccountChip::collapse() {
    isExpanded_ = false;
    drawName();
    // Emptying the member first means that a second collapse during the fade finds nothing to
    // remove.
    if (const auto button = std::exchange(reportButton_, {})) {
        tweenTo(*button, kFadedOut, {*button, [button] { button->remove(); }});
    }
}

void AccountChip::addReportButton(Callback<void()> onRelease) {
    // Placed by the face's right edge, so expand() has to come first.
    reportButton_ =
        add<Button>(At::centerLeft(face_.right() - 1, kMiddle), ButtonOptions{.images = "link-report",
                                                                              .width = 30,
                                                                              .height = 30,
                                                                              .handOver = kInProfile,
                                                                              .onRelease = std::move(onRelease)});
    tweenFrom(*reportButton_, kFadedOut);
}

void AccountChip::drawName() {
    constexpr Font kFont = Font::light(11);
    // Leaves room for the report button.
    const double room = screenWidth() - 2 * kProfileMargin - kNameLeft - 30;
    const QString name = isExpanded_ ? elideText(name_, kFont, room) : shortened(name_);
    // Only the label becomes a dash; name() stays empty for callers that test it.
    const QString label = name.isEmpty() ? "-" : name;
    // This clears the face, so it must precede the text. A label 40 wide gives a ground of 22 + 40
    // + 5 = 67.
    drawGround(kNameLeft + measureText(label, kFont).width() + kPadding);
    face_.add<Text>(At::centerLeft(kNameLeft, kMiddle), label, kFont);
}

void AccountChip::drawGround(double width) {
    face_.removeChildren();
    creator::makeImageFromSlices(face_, {"linkedaccountsbg-slice", 8, 3, 3, white(36)}, width, kHeight);
    face_.add<Image>(At::centerLeft(kPadding, kMiddle), kind_ + "icon.png", 12, 12);
}

}  // namespace tollundra::users
