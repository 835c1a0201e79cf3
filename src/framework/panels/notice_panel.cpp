/*
 * Builds a sheet at the foot of the screen with a text field, Cancel and Save, on top of the modal
 * panel's movement and veil. The sheet rises by the keyboard's height when editing starts and
 * sinks back when it ends. Save hands the text to the callback after the panel's removal; Cancel
 * closes without it.
 */
#include "framework/panels/notice_panel.h"

#include "core/transitions.h"
#include "framework/controls/text_field.h"
#include "framework/widgets/button.h"
#include "protocol/constants.h"

namespace tollundra {
namespace {

constexpr double kSideMargin = 17;
constexpr double kHeight = 176;
constexpr double kTitleY = 22;
constexpr double kButtonWidth = 63;
constexpr double kButtonHeight = 30;

// The sheet's top when no keyboard is up: its foot then meets the foot of the screen.
double restingTop() { return screenHeight() - kHeight; }

}  // namespace

NoticePanel::NoticePanel(Callback<void(const QString&)> onSave)
    : ModalPanel({.ease = Ease::OutQuad, .travel = kHeight, .veil = black(90)}),
      onSave_(std::move(onSave)),
      sheet_(content().add<Group>(At::topLeft(kSideMargin, restingTop()))) {
    const double width = screenWidth() - 2 * kSideMargin;
    creator::makeImageFromSlices(sheet_, {"notice-slice", 3, 12, kHeight}, width, kHeight).swallowTouches();
    sheet_.add<Text>(At::center(width / 2, kTitleY), "Notice", Font::bold(16), gray(40));
    addField(width - 20);
    sheet_.add<Button>(At::centerLeft(8, kTitleY), "notice-cancel", kButtonWidth, kButtonHeight, *this, [this] {
        field_->finishEditing();
        close();
    });
    sheet_.add<Button>(At::centerRight(width - 8, kTitleY), "notice-save", kButtonWidth, kButtonHeight, *this,
                       [this] { save(); });
}

void NoticePanel::addField(double width) {
    // Makes a callback that moves the sheet to a fixed top. The field gets two of them, one for
    // the start of an edit and one for its end.
    const auto slideTo = [this](double top) -> Callback<void(const TextFieldEvent&)> {
        return {*this, [this, top](const TextFieldEvent&) {
                    transitions::to(sheet_, {.time = 200ms, .ease = Ease::OutQuad, .y = top}, BlockTouch::Yes);
                }};
    };
    // So that Save and Cancel act at once, without first ending the edit.
    auto& behindSheet = content().add<Group>();
    // Behind the sheet, the field's cancel area leaves the buttons in front of it.
    behindSheet.toBack();
    field_ = sheet_.add<TextField>(
        At::topLeft(10, 50),
        TextFieldOptions{.id = "noticeTextField",
                         .boxType = BoxType::TextBox,
                         .width = width,
                         .height = kHeight - 55,
                         .font = Font::lightItalic(13),
                         .initialLabel = "Fill in a reminder about the flagging.\nMaximum 200 characters.",
                         .initialColor = gray(110),
                         .maxLength = kFlagNoticeBytes,
                         .insertCancelRectIntoGroup = behindSheet,
                         .onInitiated = slideTo(restingTop() - kKeyboardHeight),
                         .onFinished = slideTo(restingTop())});
}

void NoticePanel::save() {
    field_->finishEditing();
    // The parent owns this callback because the panel is already removed when it runs. For the
    // same reason the closure holds its own copies of onSave_ and the text, and does not go
    // through `this`.
    close({*parent(), [onSave = onSave_, notice = field_->value()] { onSave(notice); }});
}

}  // namespace tollundra
