// How long ago a comment or a message was written.
#pragma once

#include <QString>

namespace tollundra {

// "12s ago", "1 minute ago", "Yesterday".
QString ageLabel(qint64 seconds);

}  // namespace tollundra
