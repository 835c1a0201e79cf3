/*
 * Lets the user paint an avatar and put it to use, with one Drawing as the state that all the
 * parts share. The canvas reports the touched cell, the chosen tool and colour decide what happens
 * to it, and the strip either loads a saved design into the drawing or stores the drawing's code.
 * While designs are being deleted, a cover keeps touches off the easel. Applying uploads the code
 * first, and only then makes it the player's own and leaves the screen.
 */
#include "users/avatar_editor/avatar_editor_screen.h"

#include "core/alerts/prompts.h"
#include "core/display/spinner.h"
#include "core/globals.h"
#include "users/settings/api.h"

namespace tollundra::users {
namespace {

constexpr double kBelowStrip = kBelowToolbar + DesignStrip::kHeight;
constexpr double kButtonWidth = 64;
constexpr double kButtonHeight = 29;
constexpr double kButtonGap = 12;

// All that lies to the left of the colour column.
double easelWidth() { return screenWidth() - ColorColumn::kWidth; }

}  // namespace

AvatarEditorScreen::AvatarEditorScreen()
    : FramedScreen(screens::kChangeAvatar, {.title = globals().nickname}), drawing_(globals().avatar_code) {
    apply_ = toolbar().contents().add<Button>(At::centerRight(screenWidth() - 6, Toolbar::kYCenter), "apply", 52, 30,
                                              *this, [this] { apply(); });
    // The easel's callbacks use colors_ and strip_, which are set only below. That works because
    // they run on a touch, not while the easel is built.
    addEasel();
    colors_ = contentLayer().add<ColorColumn>(kBelowToolbar);
    strip_ = contentLayer().add<DesignStrip>(
        kBelowToolbar, easelWidth(),
        Callback<void(const QString&)>{*this, [this](const QString& code) { drawing_.load(code); }},
        Callback<void()>{*this, [this] { coverEasel(); }});
}

void AvatarEditorScreen::addEasel() {
    Group& layer = contentLayer();
    tools_ = layer.add<ToolPanel>(
        At::bottomLeft(0, screenHeight()), easelWidth(), [this] { drawing_.fill(colors_->color()); },
        [this] { drawing_.addNoise(); });

    const double side = screenWidth() - 120;
    // Centres the canvas with its row of buttons between the strip and the tools, so tools_ must
    // exist by now. With a side of 200 the block is 241 high; between 110 and 427 its top is at
    // 148, leaving 38 above and below.
    const double top = std::round((kBelowStrip + tools_->top() - side - kButtonGap - kButtonHeight) / 2);
    canvas_ = layer.add<Canvas>(At::topCenter(easelWidth() / 2, top), drawing_, side,
                                Callback<void(size_t)>{*this, [this](size_t cell) { useTool(cell); }});

    const double buttonTop = canvas_->bottom() + kButtonGap;
    buttons_ = layer.add<Group>();
    buttons_->add<Button>(At::topLeft(canvas_->left(), buttonTop), "ava-undo", kButtonWidth, kButtonHeight, *this,
                          [this] { drawing_.undo(); });
    buttons_->add<Button>(At::topRight(canvas_->right(), buttonTop), "ava-save", kButtonWidth, kButtonHeight, *this,
                          [this] { strip_->save(drawing_.code(), canvas_->bounds().center()); });
}

void AvatarEditorScreen::useTool(size_t cell) {
    switch (tools_->tool()) {
        case Tool::Brush: drawing_.paint(cell, colors_->color()); break;
        case Tool::Eraser: drawing_.erase(cell); break;
        case Tool::Picker:
            // An erased cell has no colour to pick, so the picker then stays chosen. Otherwise the
            // brush returns, ready to paint with the picked colour.
            if (const QColor picked = drawing_.cells()[cell]; picked.alpha() != 0) {
                colors_->use(picked);
                tools_->setTool(Tool::Brush);
            }
            break;
    }
}

// Runs when the strip enters delete mode. The strip itself stays uncovered, so that its crosses
// can be tapped.
void AvatarEditorScreen::coverEasel() {
    auto& cover = contentLayer().add<Group>();
    cover.add<Rect>(0, kBelowStrip, easelWidth(), screenHeight() - kBelowStrip, kTransparent).swallowTouches();
    cover.add<Rect>(canvas_->bounds(), white(150));
    buttons_->setAlpha(0.5);

    const auto uncover = [this, &cover] {
        cover.remove();
        buttons_->setAlpha(1);
        strip_->endDeleteMode();
    };
    // Added after the touch-swallowing Rect, so that it lies above it and can be tapped.
    auto& done = cover.add<Button>(At::center(easelWidth() / 2, kBelowStrip + 24), "ava-done", kButtonWidth,
                                   kButtonHeight, *this, uncover);
    transitions::from(done, {.time = 200ms, .ease = Ease::OutBack, .xScale = 0, .yScale = 0});
}

void AvatarEditorScreen::apply() {
    if (!creator::isGameCenter()) return;
    const QString code = drawing_.code();
    // An empty history means that the drawing is as it was on opening, even after changes that
    // were all undone, so there is nothing to upload.
    if (!drawing_.canUndo()) {
        finish(code);
        return;
    }

    busyApply_ = toolbar().contents().add<Group>();
    busyApply_->add<Image>(At::center(apply_->centerX(), apply_->centerY()), "empty-done.png", apply_->width(),
                           apply_->height());
    creator::makeSprite(*busyApply_, apply_->centerX(), apply_->centerY(), {.scale = 0.7, .dark = true});
    progress_ = creator::showProgress("", "Applying..", ActivityIndicator::Hidden);
    const auto failed = [this] {
        progress_.reset();
        busyApply_.reset();
    };
    // The code is captured before the upload, so finish() stores exactly what was sent. On failure
    // the screen stays, with its Apply button uncovered for another try.
    api::upload_avatar(
        *this, code, [this, code] { finish(code); }, failed);
}

void AvatarEditorScreen::finish(const QString& code) {
    progress_.reset();
    globals().avatar_code = code;
    creator::update({.fetchAvtr = code});  // The own profile, further back, draws this one.
    back();
}

}  // namespace tollundra::users
