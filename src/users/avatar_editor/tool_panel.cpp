/*
 * Lays five buttons side by side: three choose the tool that the owner reads on the next touch,
 * and two run the owner's actions at once and leave the tool as it is.
 */
#include "users/avatar_editor/tool_panel.h"

namespace tollundra::users {
namespace {

constexpr double kButtonSide = 41;
constexpr int kButtonCount = 5;

}  // namespace

ToolPanel::ToolPanel(double width, std::function<void()> onFill, std::function<void()> onAddNoise) {
    add<Image>(At::topLeft(0, 0), "colorspanel.png", width, kHeight);

    // Each button is centred in a fifth of the width: at 268, the first is at 26.8 and the last at
    // 241.2.
    const auto slot = [width](int index) { return At::center(width * (index + 0.5) / kButtonCount, kHeight / 2); };
    const auto addButton = [&](int index, const QString& images, std::function<void()> action) {
        add<Button>(slot(index), images, kButtonSide, kButtonSide, *this, std::move(action));
    };
    const auto addTool = [&](int index, const QString& images, Tool tool) {
        addButton(index, images, [this, tool] { setTool(tool); });
        marks_[tool] = add<Image>(slot(index), images + "-over.png", kButtonSide, kButtonSide);
    };
    addTool(0, "brush", Tool::Brush);
    addButton(1, "fill", std::move(onFill));
    addButton(2, "addnoise", std::move(onAddNoise));
    addTool(3, "eraser", Tool::Eraser);
    addTool(4, "picker", Tool::Picker);
    // Must follow the addTool() calls, as it hides the marks of the other tools.
    setTool(Tool::Brush);
}

void ToolPanel::setTool(Tool tool) {
    tool_ = tool;
    for (const auto& [marked, mark] : marks_) mark->setVisible(marked == tool);
}

}  // namespace tollundra::users
