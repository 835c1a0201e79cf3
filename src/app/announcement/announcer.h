// Asks the site for its announcement, and shows it as a pop-up or as a picture over the screen.
#pragma once

#include <QString>
#include <variant>

namespace tollundra {

// `lastHandled` is what the app data keeps of the last announcement handled.
void checkAlert(const std::variant<QString, qint64>& lastHandled);

}  // namespace tollundra
