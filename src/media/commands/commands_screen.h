// The searchable reference of the game's PC commands.
#pragma once

#include "framework/screen/framed_screen.h"
#include "media/commands/api.h"

namespace tollundra::media {

class CommandsScreen : public FramedScreen {
public:
    CommandsScreen();

private:
    void entered() override;
    void showCommands(const std::vector<Command>& commands);

    TableView& table_;
};

}  // namespace tollundra::media
