/*
 * Lays a shade over the screen and leads the user through two steps. A tap on a platform stores it
 * and slides the question out to the left; advice then takes its place until a release fades the
 * whole chooser out. After that finish either removes the chooser or, if the answer changed the
 * platform in use, opens the seed list again. Both showAdvice and finish are run by the end of a
 * transition that blocks touches, so a step cannot be set off twice by quick taps.
 */
#include "uploads/seedlist/platform_chooser.h"

#include "core/app_data.h"
#include "core/display/touch_blocker.h"
#include "core/globals.h"
#include "core/transitions.h"
#include "framework/screen/screen.h"
#include "framework/widgets/button.h"
#include "framework/widgets/tappable.h"

namespace tollundra::uploads {
namespace {

constexpr double kFootHeight = 30;
constexpr double kButtonWidth = 107;
constexpr double kButtonHeight = 91;
constexpr Millis kStepTime = 320ms;
// Serves both directions: the chooser fades out to it, and the advice fades in from it.
constexpr Tween kFade{.time = kStepTime, .ease = Ease::OutQuad, .alpha = 0};

constexpr char kAdvice[] =
    "You can always change your settings at a later date from the in-app Profile settings.\n\n"
    "To change default sections go to your Profile, tap the Gear icon in the top right corner and choose "
    "'Change default section'.";

TextBox centeredWithin(double margins) { return {.width = screenWidth() - margins, .align = Align::Center}; }

// From clear at the top to black at the foot, and dark enough where the texts begin for the list's own not to compete.
void addShade(Group& parent) {
    constexpr QColor kBehindTexts = black(235);
    // On a screen 480 high, middle is 280 and foot is 450. The three rectangles meet exactly
    // there, and the title starts at 290, just inside the dark part.
    const double middle = std::round(screenHeight() / 2) + 40;
    const double foot = screenHeight() - kFootHeight;
    parent.add<Rect>(0, 0, screenWidth(), middle).setGradient({kTransparent, kBehindTexts});
    parent.add<Rect>(0, middle, screenWidth(), foot - middle).setGradient({kBehindTexts, kBlack});
    parent.add<Rect>(0, foot, screenWidth(), kFootHeight, kBlack);
}

}  // namespace

PlatformChooser::PlatformChooser() {
    // Goes in before the question, whose buttons have to lie above it to be tapped.
    insert(creator::makePreventTouch());
    addShade(*this);
    question_ = addQuestion();
}

Group& PlatformChooser::addQuestion() {
    auto& layer = add<Group>();
    const double center = screenWidth() / 2;
    const auto& title =
        layer.add<Text>(At::topCenter(center, screenHeight() / 2 + 50), "Select default seed section",
                        Font::bold(std::floor(22 * globals().scaleFrom320)), kWhite, centeredWithin(20));
    auto& question = layer.add<Text>(At::topCenter(center, title.bottom() + 2),
                                     "What Minecraft version do you play the most?", Font::regular(30));
    // The question stays on one measure with the screen: 270 at most on a screen 320 wide. The
    // buttons are placed from its bottom edge, so it must be shrunk before they are added.
    question.shrinkToFit(screenWidth() - 50);
    addButtons(layer, question.bottom() - 12);
    return layer;
}

void PlatformChooser::addButtons(Group& question, double top) {
    // Three buttons, for instance, take 321. On a screen 480 wide the remaining 159 is shared by
    // four gaps of 39.75, two of them at the edges; on one 320 wide nothing remains, and the least
    // gap of 10 holds.
    const double gap = std::max(10.0, (screenWidth() - kButtonWidth * kPossibleDefaultSections.size()) / 4);
    auto& row = question.add<Group>();
    double left = 0;
    for (const QString platform : kPossibleDefaultSections) {
        // The platform is captured by value, since the tap comes after the loop has ended.
        row.add<Button>(At::topLeft(left, 0), "defaultPlatforms" + platform, kButtonWidth, kButtonHeight, *this,
                        [this, platform] { choose(platform); });
        left += kButtonWidth + gap;
    }
    row.place(At::topCenter(screenWidth() / 2, top));
    // With three buttons and gaps of 10 the row is 341 wide, so on a screen 320 wide it is scaled
    // by 300 / 341, about 0.88. It is never enlarged.
    row.setScale(std::min(1.0, (screenWidth() - 2 * gap) / row.width()));
}

void PlatformChooser::choose(const QString& platform) {
    // The exchange stores the new platform and hands back the old one, so the comparison is
    // between the two. The copy in the app data, set next, is what keeps SeedListScreen from
    // asking again.
    hasChanged_ = std::exchange(globals().defaultPlatform, platform) != platform;
    appdata().defaultPlatform = platform;
    creator::updateAppData();
    transitions::to(*question_, {.time = kStepTime, .ease = Ease::OutQuad, .x = -screenWidth()}, BlockTouch::Yes,
                    {*this, [this] { showAdvice(); }});
}

void PlatformChooser::showAdvice() {
    dispose(question_);
    auto& layer = add<Group>();
    layer.add<Text>(At::topCenter(screenWidth() / 2, screenHeight() / 2 + 40), kAdvice, Font::regular(14), kWhite,
                    centeredWithin(40));
    const auto fadeOut = [this] { transitions::to(*this, kFade, BlockTouch::Yes, {*this, [this] { finish(); }}); };
    makeTappable(creator::newImage(layer), {.onRelease = {*this, fadeOut}});
    transitions::from(layer, kFade, BlockTouch::Yes);
}

void PlatformChooser::finish() {
    // The platform in use is still the same, so the list underneath can stay as it is.
    if (!hasChanged_) {
        remove();
        return;
    }
    creator::restore(screens::kSeedList);
    leaveFor(screens::kSeedList);
}

}  // namespace tollundra::uploads
