#include "platform/desktop/house_interstitial.h"

#include "platform/device/build_settings.h"
#include "platform/device/device_facts.h"
#include "platform/device/opener.h"
#include "platform/display/display.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/native/press.h"
#include "platform/time/tween.h"

namespace tollundra {
namespace {

constexpr double kCardWidth = 272;
constexpr double kCardHeight = 372;
constexpr QColor kNavy(10, 44, 70);
constexpr QColor kGrass(76, 160, 60);

std::function<void(bool)> dimming(DisplayObject& button) {
    return [&button](bool down) { button.setAlpha(down ? 0.6 : 1); };
}

class Interstitial final : public Group {
public:
    Interstitial() {
        blockInputBehind(add<Rect>(screenRect(), black(190)));

        auto& card = add<Group>();
        card.moveTo((screenWidth() - kCardWidth) / 2, (screenHeight() - kCardHeight) / 2);
        card.add<RoundedRect>(0, 0, kCardWidth, kCardHeight, 16, kNavy).setStroke(1, white(50));
        drawOffer(card);
        drawCloseButton(card);
        tweenFrom(card, {.time = 260ms, .ease = Ease::OutCubic, .y = card.y() + 30, .alpha = 0});
    }

private:
    void drawOffer(Group& card) {
        constexpr double middle = kCardWidth / 2;
        card.add<Text>(At::centerLeft(16, 24), "Advertisement", Font::regular(11), white(140));
        card.add<Image>(At::center(middle, 116), "icon.png", 104, 104);
        card.add<Text>(At::center(middle, 202), "Tollundra Pro", Font::bold(24));
        card.add<Text>(At::topCenter(middle, 226), "All the seeds, servers, skins and creations. None of the ads.",
                       Font::light(15), white(220), TextBox{.width = kCardWidth - 56, .align = Align::Center});

        auto& button = card.add<RoundedRect>(At::center(middle, 322), kCardWidth - 56, 46, 23, kGrass);
        card.add<Text>(At::center(middle, 322), "Get Tollundra Pro", Font::bold(16));
        onPress(button, dimming(button), [this] {
            remove();
            const BuildSettings& settings = buildSettings();
            openAddress(deviceFacts().isAndroid() ? settings.proAndroidStorePage : settings.proAppStorePage);
        });
    }

    void drawCloseButton(Group& card) {
        auto& button = card.add<Group>();
        button.moveTo(kCardWidth - 24, 24);
        button.add<Circle>(0, 0, 24, kTransparent);
        button.add<Circle>(0, 0, 14, white(45));
        button.add<Line>(-5, -5, 5, 5, kWhite, 2);
        button.add<Line>(-5, 5, 5, -5, kWhite, 2);
        onPress(button, dimming(button), [this] { remove(); });
    }
};

}  // namespace

void HouseInterstitial::showInterstitial() {
    if (!hasSession_ || shown_) return;
    shown_ = Scoped<Group>(display().systemLayer().add<Interstitial>());
    shown_->toBack();  // Alerts stay above it.
    onShown.notify();
}

}  // namespace tollundra
