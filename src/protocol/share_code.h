// Share links: how an upload or a video is named in plain text.
#pragma once

#include <QString>
#include <optional>

namespace tollundra {

// `id` is an upload's id in decimal, or a video's id.
QString shareCode(const QString& id);
QString shareLink(const QString& id);

// Never fails: a code that nobody made gives a text that names nothing.
QString decodeShareCode(const QString& code);

// The id in a share link; empty when `link` is of another kind. The scheme's letter case does not matter.
std::optional<QString> sharedId(const QString& link);

// The same for the usertag in a link to a user.
std::optional<QString> linkedUsertag(const QString& link);

enum class SharedKind { Upload, Video, Invalid };
SharedKind sharedKind(const QString& id);

}  // namespace tollundra
