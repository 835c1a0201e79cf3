// Shows an offensive text seed as the number that the game makes of it: the world stays, the words go.
#pragma once

#include <QString>

namespace tollundra::profanity {

// The text itself, or its number when it holds one strong word or two mild ones.
QString checkWord(const QString& text);

// The game's number for a text seed, in decimal.
QString convert(const QString& text);

}  // namespace tollundra::profanity
