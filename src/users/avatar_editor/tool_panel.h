// The avatar editor's three tools and its two actions on the whole drawing.
#pragma once

#include <map>

#include "framework/widgets/button.h"
#include "platform/display/image.h"

namespace tollundra::users {

enum class Tool { Brush, Eraser, Picker };

// Its origin is its top-left corner.
class ToolPanel : public Group {
public:
    static constexpr double kHeight = 53;

    ToolPanel(double width, std::function<void()> onFill, std::function<void()> onAddNoise);

    Tool tool() const { return tool_; }
    void setTool(Tool tool);

private:
    Tool tool_ = Tool::Brush;
    std::map<Tool, Ref<Image>> marks_;  // Each covers its button with the pressed form.
};

}  // namespace tollundra::users
