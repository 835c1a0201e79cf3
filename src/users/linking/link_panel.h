// The sheet on which the user types the name to link.
#pragma once

#include "framework/modal_panel.h"
#include "platform/native/text_input.h"
#include "users/linking/api.h"

namespace tollundra::users {

class LinkPanel : public ModalPanel {
public:
    // `onSubmit` gets the name as it was typed, never a blank one. Closing the panel is up to it.
    LinkPanel(GameService service, Callback<void(const QString& name)> onSubmit);

private:
    void drawHeading(GameService service);
    void handleInput(InputPhase phase);

    Ref<TextInput> field_;
    Scoped<DisplayObject> catcher_;
};

}  // namespace tollundra::users
