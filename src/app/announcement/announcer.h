// Asks the site for its announcement, and shows it as a pop-up or as a picture over the screen.
#pragma once

#include <QString>

namespace tollundra {

// `lastId` is that of the last announcement handled, or "".
void checkAlert(const QString& lastId);

}  // namespace tollundra
