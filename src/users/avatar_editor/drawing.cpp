/*
 * Holds the avatar's cells and a stack of earlier states. Each change builds a full new set of
 * cells and goes through changeTo(), which stacks the old set and tells the listeners; undo()
 * takes the top one back.
 */
#include "users/avatar_editor/drawing.h"

#include <utility>

#include "platform/display/color.h"
#include "platform/random.h"

namespace tollundra::users {
namespace {

constexpr QColor kErasedInCode = gray(150);
constexpr int kNoise = 5;

Drawing::Cells cellsOf(const QString& code) {
    std::vector<QColor> pixels = avatar::pixelsOf(avatar::orDefault(code));
    // Pads or cuts to the exact count, as the copy below has a fixed size.
    pixels.resize(Drawing::kCellCount, kWhite);
    Drawing::Cells cells;
    std::ranges::copy(pixels, cells.begin());
    return cells;
}

int withNoise(int channel) { return std::clamp(channel + randomBetween(-kNoise, kNoise), 0, 255); }

}  // namespace

Drawing::Drawing(const QString& code) : cells_(cellsOf(code)) {}

QString Drawing::code() const {
    // A copy, so that erased cells stay transparent here. Loaded again, the code gives them as
    // ordinary grey cells.
    Cells opaque = cells_;
    std::ranges::replace_if(
        opaque, [](QColor cell) { return cell.alpha() == 0; }, kErasedInCode);
    return avatar::codeOf(opaque);
}

void Drawing::paint(size_t cell, QColor color) {
    // A finger moving within one cell reports it repeatedly, and must not fill the history with
    // equal steps.
    if (cells_.at(cell).rgba() == color.rgba()) return;
    Cells next = cells_;
    next[cell] = color;
    changeTo(next);
}

void Drawing::erase(size_t cell) {
    QColor erased = cells_.at(cell);
    erased.setAlpha(0);
    paint(cell, erased);
}

void Drawing::fill(QColor color) {
    Cells next;
    next.fill(color);
    changeTo(next);
}

void Drawing::addNoise() {
    Cells next = cells_;
    for (QColor& cell : next)
        cell = {withNoise(cell.red()), withNoise(cell.green()), withNoise(cell.blue()), cell.alpha()};
    changeTo(next);
}

void Drawing::load(const QString& code) { changeTo(cellsOf(code)); }

void Drawing::undo() {
    if (history_.empty()) return;
    cells_ = history_.back();
    history_.pop_back();
    onChanged.notify();
}

void Drawing::changeTo(const Cells& cells) {
    history_.push_back(std::exchange(cells_, cells));
    onChanged.notify();
}

}  // namespace tollundra::users
