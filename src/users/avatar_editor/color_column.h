// The colours to paint with: the colour picker's button, the three used last, and the palette.
#pragma once

#include <array>

#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace tollundra::users {

// Places itself along the right edge of the screen.
class ColorColumn : public Group {
public:
    static constexpr double kWidth = 52;

    explicit ColorColumn(double top);

    QColor color() const { return recent_.at(current_).color; }
    // Makes it the current colour and the newest of the recent ones.
    void use(QColor color) { use({color, std::nullopt}); }

private:
    struct Swatch {
        QColor color = kWhite;
        std::optional<size_t> paletteIndex = 0;
    };

    Rect& addSquare(Group& column, double centerY, QColor color, std::function<void()> onChosen);
    void use(const Swatch& swatch);
    void select(size_t slot);

    std::array<Swatch, 3> recent_;  // The newest first.
    size_t current_ = 0;
    std::array<Ref<Rect>, 3> recentSquares_;
    Ref<Rect> marker_;
    Ref<Rect> highlight_;
};

}  // namespace tollundra::users
