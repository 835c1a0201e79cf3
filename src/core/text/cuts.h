// Measuring and shortening texts. Bytes are UTF-8 bytes, characters are code points, and no cut splits a character.
#pragma once

#include <QString>

namespace tollundra {

qsizetype byteCount(const QString& text);
qsizetype characterCount(const QString& text);

// The longest beginning of the text that stays within the limit. `ellipsis` is added, on top of the limit, when
// something was cut off.
QString cutToBytes(const QString& text, qsizetype limit, const QString& ellipsis = {});
QString cutToCharacters(const QString& text, qsizetype limit, const QString& ellipsis = {});

}  // namespace tollundra
