// The white cards of the commands reference, each made of a heading row, a row for every command, and a foot.
#pragma once

#include "framework/widgets/table_view.h"
#include "media/commands/api.h"

namespace tollundra::media {

// Neighbours of the same type share a card.
void appendCommandCards(TableView& table, const std::vector<Command>& commands);

}  // namespace tollundra::media
