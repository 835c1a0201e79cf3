// Asks the site for its announcement, and shows it as a pop-up or as a picture over the screen.
#pragma once

#include <QtGlobal>
#include <optional>

namespace tollundra {

// `lastId` is that of the last announcement handled, if any was.
void checkAlert(std::optional<qint64> lastId);

}  // namespace tollundra
