/*
 * Draws the rows of settings and menu lists on a common base that places ground, separator and
 * label from a RowLook. The menu row adds images and passes its events through an availability
 * check to the highlight and then the callback. The switch row keeps its state in a member and
 * draws from it, so a change made in code is stored first and then redrawn.
 */
#include "framework/lists/settings_rows.h"

#include "core/display/spinner.h"
#include "framework/controls/switch.h"
#include "framework/widgets/tappable.h"

namespace tollundra {

LabelRow::LabelRow(QString label, const RowLook& look, bool isCategory)
    : TableRow({.height = look.height, .rowColor = look.ground, .lineColor = kTransparent, .isCategory = isCategory}),
      label_(std::move(label)),
      look_(look) {}

void LabelRow::render(RowView& view) {
    Rect& ground = view.background();
    ground.place(At::topLeft(0, 0));
    // Only the ground gives way to the gap: in a row of 40 with a gap of 10 it is 30 high and the
    // label centres on 15, while the separator stays at 39.
    ground.setHeight(height() - look_.gap);
    view.add<Rect>(look_.separatorLeft, height() - 1, width() - look_.separatorLeft, 1, look_.separator);
    view.add<Text>(At::centerLeft(look_.textLeft, ground.centerY()), label_, look_.font, look_.textColor,
                   TextBox{.width = look_.textWidth});
}

MenuRow::MenuRow(MenuItem item, const RowLook& look)
    : LabelRow(item.label, look), item_(std::move(item)), highlight_({look.pressedGround, kWhite}) {}

void MenuRow::render(RowView& view) {
    LabelRow::render(view);
    if (const auto& icon = item_.icon) {
        view.add<Image>(At::center(look().textLeft / 2 + 3, height() / 2), icon->image, icon->size.width(),
                        icon->size.height());
    }
    drawAccessory(view);
}

void MenuRow::drawAccessory(RowView& view) {
    // setAccessory() draws into a view that may already show an accessory, which would otherwise
    // stay beneath the new one.
    dispose(accessory_);
    if (const auto& accessory = item_.accessory) {
        accessory_ = view.add<Image>(At::centerRight(width() - look().rightMargin, height() / 2), accessory->image,
                                     accessory->size.width(), accessory->size.height());
    }
}

void MenuRow::setAccessory(std::optional<RowIcon> accessory) {
    item_.accessory = std::move(accessory);
    // A row without a view only stores the accessory, and render() draws it later.
    if (view()) drawAccessory(*view());
}

void MenuRow::onEvent(RowEvent event) {
    const bool isTouch = event == RowEvent::Press || isSelection(event);
    // Other events pass even when the item is unavailable, so they still reach follow() and can
    // put out a lit row.
    if (isTouch && item_.isAvailable && !item_.isAvailable()) return;
    highlight_.follow(*view(), event);
    if (isSelection(event)) item_.onChosen();
}

SwitchRow::SwitchRow(QString label, const RowLook& look, std::optional<bool> state, Callback<void(bool)> onChanged)
    : LabelRow(std::move(label), look), state_(state), onChanged_(std::move(onChanged)) {}

void SwitchRow::setState(std::optional<bool> state) {
    state_ = state;
    redraw();
}

void SwitchRow::disable(Callback<void()> onTapped) {
    whileDisabled_ = std::move(onTapped);
    setTextColor(gray(130, 240));
    redraw();
}

void SwitchRow::render(RowView& view) {
    LabelRow::render(view);
    const At end = At::centerRight(width() - look().rightMargin, (height() - look().gap) / 2);
    if (!state_) {
        creator::makeSprite(view, 0, 0, {.scale = 0.9, .dark = look().textColor.lightness() < 128}).place(end);
        return;
    }

    const auto change = [this](bool on) {
        // Stored before the callback, so a redraw that the callback causes shows the new position.
        state_ = on;
        onChanged_(on);
    };
    auto& toggle = view.add<Switch>(Callback<void(bool)>{*this, change}, *state_);
    toggle.setScale(look().switchScale);
    toggle.place(end);
    if (whileDisabled_) {
        toggle.setAlpha(0.3);
        // Added after the switch and as large as the row, so it lies on top and takes the taps in
        // the switch's place.
        makeTappable(view.add<Rect>(width(), height(), kTransparent),
                     {.handOver = HandOver::vertical(), .onRelease = *whileDisabled_});
    }
}

}  // namespace tollundra
