// The avatars that ship with the app. Their pictures, "avatars/<name>.png", are rendered from these codes.
#pragma once

#include <QStringView>
#include <span>

namespace tollundra {

struct BuiltInAvatar {
    QStringView name;
    /// 8 x 8 colours, row by row, each "RRGGBB#". Users' records hold these very texts, so they must never change.
    QStringView code;
};

/// In the order in which the editor offers them. The first stands in for a user without an avatar.
std::span<const BuiltInAvatar> builtInAvatars();

/// Whether the text is exactly 64 well-formed colours.
bool isCompleteAvatarCode(const QString& code);

}  // namespace tollundra
