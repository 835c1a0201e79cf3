// A sheet of grouped buttons that slides up from the bottom of the screen and waits for a choice.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "platform/display/font.h"
#include "platform/lifetime.h"

namespace tollundra {

struct SheetButton {
    QString label;
    Font::Face font = Font::Face::Light;
    QColor color{26, 135, 254};
};

using SheetGroups = std::vector<std::vector<SheetButton>>;

namespace creator {

// `listener` runs once the sheet has slid away, with the chosen button's index, counted from 0 through all groups:
// `showActionSheet({{{"Camera"}, {"Photo Library"}}, {{"Cancel", Font::Face::Bold}}}, {*this, [](int index) {}})`.
void showActionSheet(const SheetGroups& groups, Callback<void(int index)> listener);

}  // namespace creator
}  // namespace tollundra
