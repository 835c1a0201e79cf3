/*
 * Builds a card from one large button, whose label serves as the name line. An optional unlink
 * control and a spinner are laid over it. The owner adds these while setting up, and setName later
 * ends the waiting, writes the name and decides whether the control shows.
 */
#include "users/linking/account_card.h"

#include "core/alerts/prompts.h"
#include "core/display/spinner.h"
#include "core/globals.h"
#include "framework/widgets/button.h"
#include "framework/widgets/tappable.h"
#include "platform/display/shapes.h"

namespace tollundra::users {
namespace {

// The white slip of the cards' pictures.
constexpr QPointF kNameCenter{171, 36};
constexpr double kNameWidth = 178;
constexpr Font kNameFont = Font::bold(18);
constexpr QColor kNameColor = gray(80);
constexpr QColor kPressedUnlinkColor{234, 99, 0};

}  // namespace

AccountCard::AccountCard(const QString& images, Callback<void()> onRelease) {
    // The offsets count from the button's centre, so the label lands on the slip: 171 - 281 / 2 =
    // 30.5 to the right and 36 - 94 / 2 = -11, which is upwards.
    auto& button = add<Button>(ButtonOptions{.images = images,
                                             .width = kSize.width(),
                                             .height = kSize.height(),
                                             .font = kNameFont,
                                             .labelColor = kNameColor,
                                             .xOffset = kNameCenter.x() - kSize.width() / 2,
                                             .yOffset = kNameCenter.y() - kSize.height() / 2,
                                             .handOver = HandOver::vertical(),
                                             .onRelease = std::move(onRelease)});
    name_ = button.label();
    name_->setRotation(-2);
}

// The control starts hidden, so call this before setName; added later, it stays hidden until the
// next name is set.
void AccountCard::addUnlink(const QString& label, Callback<void()> onUnlink) {
    unlink_ = add<Group>();
    auto& text = unlink_->add<Text>(At::centerRight(kSize.width() - 20, kSize.height() - 16), label, Font::bold(12));
    const auto highlight = [&text](bool pressed) {
        text.setColor(pressed && globals().gamecenter ? kPressedUnlinkColor : kWhite);
    };
    const auto release = [onUnlink = std::move(onUnlink)] {
        if (creator::isGameCenter()) onUnlink();
    };
    // The transparent rectangle takes the touches, which widens the target by 20 at each side and
    // by 10 above and below the small text.
    makeTappable(unlink_->add<Rect>(text.bounds().adjusted(-20, -10, 20, 10), kTransparent),
                 {.handOver = HandOver::beyond(0), .onHighlight = {text, highlight}, .onRelease = {text, release}});
    unlink_->setVisible(false);
}

void AccountCard::showWaiting() {
    spinner_ = creator::makeSprite(*this, kNameCenter.x(), kNameCenter.y(), {.dark = true});
}

void AccountCard::setName(const QString& name) {
    dispose(spinner_);
    name_->setText(elideText(name, kNameFont, kNameWidth));
    // A card that never had addUnlink called has no control to switch.
    if (unlink_) unlink_->setVisible(!name.isEmpty());
}

}  // namespace tollundra::users
