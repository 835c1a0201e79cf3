// What app and server agree on about comments.
#pragma once

#include <QString>

namespace tollundra {

// White space of any kind, line breaks included, says nothing.
inline bool isBlankComment(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace tollundra
