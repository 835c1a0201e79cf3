// The avatar being painted, and the way back through every change to it.
#pragma once

#include <QColor>
#include <array>

#include "framework/avatars/avatar_code.h"
#include "platform/listeners.h"

namespace tollundra::users {

class Drawing {
public:
    static constexpr size_t kCellCount = avatar::kSide * avatar::kSide;
    // Row by row. An erased cell has alpha 0.
    using Cells = std::array<QColor, kCellCount>;

    // Cells for which the code has no field are white.
    explicit Drawing(const QString& code);

    const Cells& cells() const { return cells_; }
    // A code has no transparency, so erased cells are grey in it.
    QString code() const;
    bool canUndo() const { return !history_.empty(); }

    // Each is one step to undo. The first two are none when the cell is so already.
    void paint(size_t cell, QColor color);
    void erase(size_t cell);
    void fill(QColor color);
    void addNoise();
    void load(const QString& code);

    void undo();

    Listeners<void()> onChanged;

private:
    void changeTo(const Cells& cells);

    Cells cells_;
    std::vector<Cells> history_;
};

}  // namespace tollundra::users
