/*
 * Lets a callback run only when the word "Yes" stands in a text field at the press of a button.
 * The panel fades in as a whole over a blurred still of the stage. Cancel closes it, while
 * confirming leaves it open for the caller.
 */
#include "framework/panels/typed_confirmation.h"

#include "core/display/touch_blocker.h"
#include "framework/widgets/button.h"
#include "platform/native/text_input.h"

namespace tollundra {
namespace {

constexpr double kMargin = 20;
constexpr double kFieldHeight = 30;
constexpr double kButtonWidth = 117;
constexpr double kButtonHeight = 39;

}  // namespace

TypedConfirmation::TypedConfirmation(const QString& explanation, Callback<void()> onConfirmed)
    : ModalPanel({.entrance = ModalOptions::Entrance::Fade, .blurred = stage(), .veil = black(220)}) {
    // Added first, this surface lies under the text, the field and the buttons, so a touch beside
    // them puts the keyboard away.
    creator::newImage(content()).onTouch(*this, [](const Touch&) {
        clearKeyboardFocus();
        return true;
    });

    // In the middle of what the keyboard leaves free.
    const double top = (screenHeight() - kKeyboardHeight) / 2;
    const QRectF area(kMargin, top, screenWidth() - 2 * kMargin, kFieldHeight);
    content().add<Text>(At::bottomLeft(kMargin, top - 14), explanation, Font::light(14), kWhite,
                        TextBox{.width = area.width()});
    auto& field = content().add<TextInput>(area, TextInputOptions{.font = Font::light(16)});
    field.onInput(*this, [](InputPhase phase) {
        // Submitting from the keyboard does not confirm; that takes the button.
        if (phase == InputPhase::Submitted) clearKeyboardFocus();
    });

    const auto cancel = [this] {
        clearKeyboardFocus();
        close();
    };
    const auto confirm = [&field, onConfirmed = std::move(onConfirmed)] {
        // The comparison is exact: "yes" or "Yes " does nothing.
        if (field.text() != "Yes") return;
        clearKeyboardFocus();
        onConfirmed();
    };
    const double buttonsTop = area.bottom() + 16;
    content().add<Button>(At::topLeft(area.left(), buttonsTop), "cancelbtn", kButtonWidth, kButtonHeight, *this,
                          cancel);
    content().add<Button>(At::topRight(area.right(), buttonsTop), "deletebtn", kButtonWidth, kButtonHeight, *this,
                          confirm);
}

}  // namespace tollundra
