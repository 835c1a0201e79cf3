// Painting an avatar, and making it the one that everybody sees.
#pragma once

#include "core/alerts/alerts.h"
#include "framework/screen/framed_screen.h"
#include "users/avatar_editor/canvas.h"
#include "users/avatar_editor/color_column.h"
#include "users/avatar_editor/design_strip.h"
#include "users/avatar_editor/tool_panel.h"

namespace tollundra::users {

class AvatarEditorScreen : public FramedScreen {
public:
    AvatarEditorScreen();

private:
    void addEasel();
    void useTool(size_t cell);
    void coverEasel();
    void apply();
    void finish(const QString& code);

    Drawing drawing_;
    Ref<Canvas> canvas_;
    Ref<Group> buttons_;  // Undo and Save
    Ref<ToolPanel> tools_;
    Ref<ColorColumn> colors_;
    Ref<DesignStrip> strip_;
    Ref<Button> apply_;
    Scoped<Group> busyApply_;
    ProgressAlert progress_;
};

}  // namespace tollundra::users
