/*
 * Lists the built-in backgrounds and a random choice, and applies the one chosen. choose() first
 * stores the choice, then settles which file to show, and finally calls crossFade(), which reads
 * that file from the globals.
 */
#include "users/settings/background_screen.h"

#include "core/app_data.h"
#include "core/display/backdrops.h"
#include "core/display/built_in_backgrounds.h"
#include "core/globals.h"
#include "framework/lists/settings_rows.h"

namespace tollundra::users {
namespace {

constexpr RowLook kLook{.ground = white(20), .pressedGround = gray(217, 155), .gap = 1, .font = Font::light(14)};

// Draws again until the picture differs from the current one, so that "Random" makes a visible
// change. The loop ends only if the draw can give some other picture.
File anotherBackground() {
    File drawn = globals().bgPath;
    while (drawn == globals().bgPath) drawn = builtInBackground(kRandomBackground);
    return drawn;
}

}  // namespace

BackgroundScreen::BackgroundScreen() : FramedScreen(screens::kChooseBackground, {.title = "Backgrounds"}) {
    TableView& list = addTable({.bottomPadding = 10});
    const auto addChoice = [&](const QString& label, int number) {
        list.insertRow<MenuRow>(MenuItem{.label = label, .onChosen = {*this, [this, number] { choose(number); }}},
                                kLook);
    };
    for (int number = 1; number <= kBackgroundsAmount; ++number)
        addChoice("Background " + QString::number(number), number);
    addChoice("Random", kRandomBackground);
}

void BackgroundScreen::choose(int number) {
    File::documents("custombg.jpg").remove();
    // For "Random" the stored value is kRandomBackground itself, while bgPath below gets the
    // picture actually drawn.
    appdata().background = number;
    creator::updateAppData();

    globals().bgPath = number == kRandomBackground ? anotherBackground() : builtInBackground(number);
    if (globals().bgMain) globals().bgMain->setFile(globals().bgPath);
    crossFade();
}

void BackgroundScreen::crossFade() {
    Group& layer = backgroundLayer();
    // The layer must already have a child. The last one is in front, and the new picture goes in
    // behind it, so fading out the old one uncovers the new.
    DisplayObject& old = *layer.children().back();
    layer.add<Image>(At::topLeft(0, 0), globals().bgPath, screenWidth(), screenHeight()).toBack();
    // Runs after the fade: both pictures are taken out and the layer gets its lasting backdrop.
    const auto settle = [&layer] {
        layer.removeChildren();
        creator::makeBlurryBg(layer);
    };
    transitions::to(old, {.time = 300ms, .ease = Ease::InOutQuad, .alpha = 0}, BlockTouch::Yes, {*this, settle});
}

}  // namespace tollundra::users
