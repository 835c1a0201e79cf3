/*
 * Hashes device identifiers and finds the user for a player id with a device, or for a device
 * alone; lastPlayerOn() leaves the test player to identify().
 */
#include "server/model/identity.h"

#include <QCryptographicHash>

#include "protocol/constants.h"

namespace tollundra::server {

QString deviceHash(const QString& identifier) {
    // An empty text has a regular digest too, which would get past the `device != ''` conditions
    // below.
    if (identifier.isEmpty()) return {};
    return QString::fromLatin1(QCryptographicHash::hash(identifier.toUtf8(), QCryptographicHash::Sha256).toHex());
}

std::optional<User> identify(const Context& context, const QString& udid, const QString& device) {
    if (udid != kTestPlayerId)
        return findUserWhere(context, {"udid = ? AND device = ? AND device != ''", udid, device});
    if (!context.content.settings().isTestMode()) return std::nullopt;
    auto tester = findUser(context, udid);
    // Changes only the returned copy, not the stored row.
    if (tester) tester->moderator = false;
    return tester;
}

std::optional<User> lastPlayerOn(const Context& context, const QString& device) {
    if (auto tester = identify(context, kTestPlayerId, device)) return tester;
    return findUserWhere(context, {"device = ? AND device != '' ORDER BY logged_in_at DESC, id DESC", device});
}

}  // namespace tollundra::server
