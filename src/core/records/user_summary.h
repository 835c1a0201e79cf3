// A user, as lists, comments, messages and profiles pass one on.
#pragma once

#include <QString>
#include <optional>

class QJsonObject;

namespace tollundra {

struct UserSummary {
    QString udid;
    QString nickname;
    QString avatar;  // an avatar code
    QString bios;
    QString usertag;  // Only some replies have it.

    bool operator==(const UserSummary&) const = default;
};

// Empty without a player id.
std::optional<UserSummary> parseUserSummary(const QJsonObject& object);

}  // namespace tollundra
