// The text in which an avatar travels: its colours row by row, each "RRGGBB#".
#pragma once

#include <QColor>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

namespace tollundra::avatar {

inline constexpr int kSide = 8;

// The code itself, or the first built-in one in place of a text that holds no field.
QString orDefault(const QString& code);

// One colour for each field, however many there are. A field that is not six hexadecimal digits is white.
std::vector<QColor> pixelsOf(const QString& code);
QString codeOf(std::span<const QColor> pixels);

// The name of the built-in avatar that has exactly this code, and the other way round.
std::optional<QString> checkAvatar(const QString& code);
std::optional<QString> checkAvatarsById(const QString& name);
// The names of the built-in avatars, in order.
QStringList getCachedAvatars();

}  // namespace tollundra::avatar
