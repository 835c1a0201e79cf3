/*
 * Shows a loading row as soon as the screen is built. On entry it asks the server for the commands
 * that match the entry's search text, and the reply replaces the rows with cards, or with a single
 * notice if there are none.
 */
#include "media/commands/commands_screen.h"

#include "framework/lists/notice_rows.h"
#include "framework/screen_names.h"
#include "media/commands/command_cards.h"

namespace tollundra::media {

CommandsScreen::CommandsScreen()
    : FramedScreen(
          screens::kCommands,
          {.title = "PC " + creator::getSceneProperties().pageLabel, .collapses = true, .keepsLayerOrder = true}),
      table_(addTable({.top = kBelowSubMenu})) {
    addSubMenu({.list = &table_});
    table_.insertRow<LoadingRow>(Notice{"Fetching commands"});
}

void CommandsScreen::entered() {
    api::fetchCommands(*this, entry().searchString, [this](const auto& commands) { showCommands(commands); });
}

void CommandsScreen::showCommands(const std::vector<Command>& commands) {
    const TableView::Batch batch(table_);
    // Takes away the loading row as well, whichever branch follows.
    table_.deleteAllRows();
    if (commands.empty()) {
        table_.insertRow<EmptyRow>(Notice{.text = "No commands", .height = 35});
    } else {
        appendCommandCards(table_, commands);
    }
}

}  // namespace tollundra::media
