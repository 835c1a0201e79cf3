/*
 * Offers the painting colours in a scrolling column and remembers the last three used. A palette
 * square or the colour picker puts a new colour at the front of the recent ones, whereas a tap on
 * a recent square only moves the choice to that slot. Both end in select(), which keeps the two
 * frames in step with the current slot.
 */
#include "users/avatar_editor/color_column.h"

#include "framework/avatars/avatar_palette.h"
#include "framework/controls/colorpicker.h"
#include "framework/widgets/button.h"
#include "framework/widgets/scroll_view.h"
#include "framework/widgets/tappable.h"
#include "platform/display/image.h"

namespace tollundra::users {
namespace {

constexpr double kMiddle = ColorColumn::kWidth / 2;
constexpr double kSquare = 30;
constexpr double kFrame = 38;
constexpr double kPitch = 40;
constexpr double kPaletteTop = 196;
constexpr QColor kFrameColor{134, 220, 92};

// Centres of the recent squares: 72, 112 and 152. The palette follows from 204 on, at the same
// pitch.
double recentY(size_t slot) { return 72 + kPitch * static_cast<double>(slot); }
double paletteY(size_t index) { return kPaletteTop + 8 + kPitch * static_cast<double>(index); }

}  // namespace

ColorColumn::ColorColumn(double top) {
    const double left = screenWidth() - kWidth;
    add<Image>(At::topLeft(left, top), "colorpicker.png", kWidth, screenHeight() - top);
    Group& column = add<ScrollView>(ScrollViewOptions{.left = left,
                                                      .top = top,
                                                      .bgColor = kTransparent,
                                                      .clipped = true,
                                                      .horizontalScrollDisabled = true,
                                                      .hideScrollBar = true})
                        .content();
    const std::vector<QColor> palette = avatar::colors();
    // Invisible, it stretches the content past the last square. Ten colours give 204 + 400 - 15 =
    // 589, which is 10 below the last square's edge at 579.
    column.add<Rect>(kWidth, paletteY(palette.size()) - kSquare / 2, kTransparent);

    const auto openPicker = [this] { colorpicker::show({*this, [this](QColor picked) { use(picked); }}, color()); };
    column.add<Button>(At::center(kMiddle, 28), "colorPickerIcon", 32, 32, *this, openPicker, HandOver::vertical());

    // Added before the squares it marks, so that it lies behind them and shows as a border 4 wide.
    // The same holds for highlight_ and the palette.
    marker_ = column.add<RoundedRect>(At::center(kMiddle, 0), kFrame, kFrame, 4, kFrameColor);
    for (size_t slot = 0; slot < recent_.size(); ++slot) {
        recentSquares_[slot] = addSquare(column, recentY(slot), kWhite, [this, slot] { select(slot); });
    }
    column.add<Rect>(At::center(kMiddle, kPaletteTop - 18), kFrame, 1, white(70));

    highlight_ = column.add<RoundedRect>(At::center(kMiddle, 0), kFrame, kFrame, 4, kFrameColor);
    for (size_t index = 0; index < palette.size(); ++index) {
        const Swatch swatch{palette[index], index};
        addSquare(column, paletteY(index), swatch.color, [this, swatch] { use(swatch); });
    }
    // Needs both frames in place. The slots start with the default Swatch, so palette entry 0 is
    // framed at first.
    select(0);
}

Rect& ColorColumn::addSquare(Group& column, double centerY, QColor color, std::function<void()> onChosen) {
    auto& square = column.add<Rect>(At::center(kMiddle, centerY), kSquare, kSquare, color);
    square.setStroke(1, kBlack);
    makeTappable(square, {.handOver = HandOver::beyond(0), .onRelease = {*this, std::move(onChosen)}});
    return square;
}

void ColorColumn::use(const Swatch& swatch) {
    // The right side is built whole before it is assigned, so no slot is overwritten too early: A,
    // B, C become D, A, B. A colour used twice takes two slots.
    recent_ = {swatch, recent_[0], recent_[1]};
    for (size_t slot = 0; slot < recent_.size(); ++slot) recentSquares_[slot]->setFill(recent_[slot].color);
    select(0);
}

void ColorColumn::select(size_t slot) {
    current_ = slot;
    marker_->setY(recentY(slot));
    const auto& index = recent_[slot].paletteIndex;
    // A colour from the picker has no palette index, so no palette square is framed, even if one
    // has the same colour. The 0 below merely gives the hidden frame a place.
    highlight_->setVisible(index.has_value());
    highlight_->setY(paletteY(index.value_or(0)));
}

}  // namespace tollundra::users
