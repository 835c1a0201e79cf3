/*
 * Builds a window in two layers: a veil that darkens the screen behind and swallows its touches,
 * and a column that holds the heading, fields and submit button. A deriving class constructs it,
 * adds its fields and then calls present(), which measures the column as it stands, so the fields
 * have to be in place by then. present() also sets restingY_, from which the lifting for the
 * keyboard and the closing slide are reckoned.
 */
#include "users/names/name_window.h"

#include "core/display/spinner.h"
#include "framework/widgets/button.h"
#include "platform/input/pointer.h"
#include "platform/native/status_bar.h"
#include "platform/time/timers.h"

namespace tollundra::users {
namespace {

constexpr double kMargin = 53;
constexpr QSizeF kButtonSize{150, 40};

// When it is lifted, the column passes out of sight below the status bar.
Group& addColumn(Group& window) {
    // Two groups are needed because the clip must stay still while the column moves inside it.
    auto& frame = window.add<Group>();
    frame.clipTo(screenRect().adjusted(0, kStatusBarHeight, 0, 0));
    return frame.add<Group>();
}

// The veil alone lets the lettering of the screen behind run through the window's own.
void shadeBehind(Group& column) {
    constexpr QColor kShade = black(245);
    constexpr double kFade = 70;
    // Measured before the shade joins the column, since its own rectangles would otherwise count.
    const QRectF extent = column.localBounds();
    auto& shade = column.add<Group>();
    shade.add<Rect>(0, extent.top() - kFade, screenWidth(), kFade).setGradient({kTransparent, kShade});
    shade.add<Rect>(0, extent.top(), screenWidth(), extent.height(), kShade);
    shade.add<Rect>(0, extent.bottom(), screenWidth(), kFade).setGradient({kShade, kTransparent});
    shade.toBack();
}

}  // namespace

NameWindow::NameWindow(NameWindowOptions options)
    : options_(std::move(options)), veil_(add<Rect>(screenRect(), black(200))), front_(addColumn(*this)) {
    veil_.swallowTouches();
    const double middle = screenWidth() / 2;
    if (options_.showCross) {
        front_.add<Button>(At::topRight(screenWidth() - kMargin, -40), "crossclose", 27, 29, *this,
                           [this] { dismiss(); });
    }
    const auto& header = front_.add<Text>(At::topCenter(middle, 0), options_.header, Font::regular(33));
    front_.add<Text>(At::topCenter(middle, header.bottom() + 4), options_.subtext, Font::light(12), white(225),
                     TextBox{.width = screenWidth() - 90, .align = Align::Center});
}

NameField& NameWindow::addField(NameKind kind, const QString& suggestion) {
    // The gap is 22 below the subtext and 12 between fields, so a column that ends at 60 gets its
    // first field at 82.
    const double top = front_.localBounds().bottom() + (fields_.empty() ? 22 : 12);
    auto& field = front_.add<NameField>(kind, suggestion, screenWidth() - 2 * kMargin);
    field.moveTo(kMargin, top);
    field.onEditBegan.add(*this, [this, kind] {
        lift(kind == NameKind::Username ? 110 : 150,
             {*this, [] { creator::dispatchEvent(kHasFinishedTextfieldAnimation); }});
    });
    field.onEditEnded.add(*this, [this] { editEnded(); });
    fields_.emplace_back(field);
    return field;
}

void NameWindow::present() {
    const At place = At::topCenter(screenWidth() / 2, front_.localBounds().bottom() + 12);
    button_ = front_.add<Button>(place, "chooseUsername", kButtonSize.width(), kButtonSize.height(), *this,
                                 [this] { submit(); });
    busyLook_ = front_.add<Group>();
    const auto& plate =
        busyLook_->add<Image>(place, "chooseUsername-empty.png", kButtonSize.width(), kButtonSize.height());
    creator::makeSprite(*busyLook_, plate.centerX(), plate.centerY(), {.scale = 0.9, .dark = true});
    setBusy(false);

    shadeBehind(front_);
    // The shade reaches equally far beyond both ends, so it does not shift the centre. On a screen
    // 568 high, a column from -40 to 260 has its centre at 110 and rests at 284 - 110 = 174.
    restingY_ = screenHeight() / 2 - front_.localBounds().center().y();
    front_.setY(restingY_);
    transitions::from(*this, {.time = 400ms, .delay = 1000ms, .ease = Ease::OutQuad, .y = 1.5 * screenHeight()},
                      BlockTouch::Yes);
}

void NameWindow::setBusy(bool busy) {
    // Both looks exist only once present() has run, so this must not be called earlier.
    button_->setVisible(!busy);
    busyLook_->setVisible(busy);
}

// Makes room for the keyboard.
void NameWindow::lift(double distance, Callback<void()> onLifted) {
    // Stops an earlier lift, so that two transitions do not pull the column to different heights.
    lift_.cancel();
    lift_ = transitions::to(front_, {.time = 200ms, .ease = Ease::OutQuad, .y = restingY_ - distance}, BlockTouch::Yes,
                            std::move(onLifted));
}

// The touch that ended the edit may be on the button or on the other field, which must stay under the finger.
void NameWindow::editEnded() {
    // Asks again each frame until the finger is up. By then a tap on the other field has made that
    // one the edited field, and the column stays lifted.
    if (pointer().isDown()) {
        lowering_ = after(*this, kFrameTime, [this] { editEnded(); });
    } else if (std::ranges::none_of(fields_, [](const auto& field) { return field->isEditing(); })) {
        lift(0);
    }
}

void NameWindow::slideAway(Millis time) {
    transitions::to(*this, {.time = time, .ease = Ease::OutQuad, .y = screenHeight()}, BlockTouch::Yes,
                    {*this, [this] { remove(); }});
}

void NameWindow::fadeAway() {
    // A lowering or lift still under way would move the column against the closing slide.
    lowering_.cancel();
    lift_.cancel();
    transitions::to(veil_, {.time = 200ms, .alpha = 0});
    // Outlasts the veil's 200 ms, so the window is removed only after both have finished.
    transitions::to(front_, {.time = 320ms, .ease = Ease::OutQuad, .y = restingY_ + screenHeight() / 2},
                    BlockTouch::Yes, {*this, [this] { remove(); }});
}

}  // namespace tollundra::users
