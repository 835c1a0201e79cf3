/*
 * Shows a PickerWheel in a modal sheet and hands the chosen index to its opener. The Done button
 * and a touch outside the sheet both end in finish(), so there is no cancelling here.
 */
#include "uploadpage/moderation/wheel_sheet.h"

#include "core/display/touch_blocker.h"
#include "framework/widgets/button.h"
#include "platform/display/image.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kBarHeight = 35;
constexpr double kHeight = kBarHeight + PickerWheel::kHeight;
constexpr double kDoneY = kBarHeight / 2 + 1;

}  // namespace

WheelSheet::WheelSheet(const QStringList& labels, int startIndex, Callback<void(int)> onChosen)
    : ModalPanel({.time = kTime, .travel = kHeight}), onChosen_(std::move(onChosen)) {
    creator::newImage(content()).onTouch(*this, [this](const Touch& touch) {
        if (touch.began()) finish();
        return true;
    });

    const double width = screenWidth();
    auto& sheet = content().add<Group>(At::topLeft(0, screenHeight() - kHeight));
    // Keeps a touch on the sheet itself from reaching the full-screen image behind, which would
    // finish.
    sheet.add<Rect>(0, 0, width, kHeight).swallowTouches();
    sheet.add<Image>(At::topLeft(0, 0), "pickerWheel-doneBg.png", width, kBarHeight);
    sheet.add<Button>(At::centerRight(width - 8, kDoneY), "pickerWheel-doneBtn", 56, 24, *this, [this] { finish(); });
    auto& selection = sheet.add<Text>(At::center(width / 2, kDoneY), labels[startIndex], Font::regular(15), gray(70));
    wheel_ = sheet.add<PickerWheel>(At::topLeft(0, kBarHeight), width, labels, startIndex);
    // whileOpen() ties the handler to the open sheet, because it holds a reference to a text
    // inside it.
    wheel_->onChange = {whileOpen(), [&selection, labels](int index) { selection.setText(labels[index]); }};
}

void WheelSheet::finish() {
    onChosen_(wheel_->index());
    close();
}

}  // namespace tollundra::uploadpage
