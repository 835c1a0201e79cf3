/*
 * Translates between avatar codes, colours and the names of the built-in avatars. Codes without a
 * "#" are first swapped for the first built-in one.
 */
#include "framework/avatars/avatar_code.h"

#include "core/text/formatting.h"
#include "protocol/avatar_codes.h"

namespace tollundra::avatar {
namespace {

constexpr QChar kFieldEnd = u'#';

// One search for both directions: the member pointers say which field to compare and which to
// return.
std::optional<QString> lookUp(QStringView BuiltInAvatar::*key, QStringView wanted, QStringView BuiltInAvatar::*result) {
    const auto table = builtInAvatars();
    const auto found = std::ranges::find(table, wanted, key);
    if (found == table.end()) return std::nullopt;
    return std::invoke(result, *found).toString();
}

}  // namespace

QString orDefault(const QString& code) {
    return code.contains(kFieldEnd) ? code : builtInAvatars().front().code.toString();
}

std::vector<QColor> pixelsOf(const QString& code) {
    std::vector<QColor> pixels;
    // Only fields closed by "#" count, so "FF0000#00FF00" gives a single red pixel.
    for (const QString& field : creator::split(orDefault(code), kFieldEnd)) pixels.push_back(creator::hexToRgb(field));
    return pixels;
}

QString codeOf(std::span<const QColor> pixels) {
    QString code;
    // name() gives "#ff0000" for red. Its leading "#" is dropped and one is put behind: "FF0000#".
    for (const QColor& pixel : pixels) code += pixel.name().mid(1).toUpper() + kFieldEnd;
    return code;
}

// The comparison is exact, so the same colours in other letter case would not be found.
std::optional<QString> checkAvatar(const QString& code) {
    return lookUp(&BuiltInAvatar::code, code, &BuiltInAvatar::name);
}

std::optional<QString> checkAvatarsById(const QString& name) {
    return lookUp(&BuiltInAvatar::name, name, &BuiltInAvatar::code);
}

QStringList getCachedAvatars() {
    QStringList names;
    for (const BuiltInAvatar& avatar : builtInAvatars()) names.append(avatar.name.toString());
    return names;
}

}  // namespace tollundra::avatar
