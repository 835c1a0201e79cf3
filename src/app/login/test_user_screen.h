// Asks for the test user's name, the first time that the app meets a server in test mode.
#pragma once

#include "platform/display/group.h"
#include "platform/native/hold.h"
#include "platform/native/text_input.h"

namespace tollundra {

// Stores the name in appdata() once the server has it, removes itself, and calls back.
class TestUserScreen : public Group {
public:
    explicit TestUserScreen(Callback<void()> onChosen);

private:
    void submit();
    void accept(const QString& name);

    Callback<void()> onChosen_;
    Ref<TextInput> field_;
    Hold indicator_;
};

}  // namespace tollundra
