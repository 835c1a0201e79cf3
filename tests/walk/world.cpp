/*
 * Fills the community of a walk and deals out random players, links and push notifications from
 * it. The constructor enrols two accounts that already know each other. After that the caller's
 * dice choose among rows that the database holds at that moment, with hostile text mixed in. Links
 * and notifications get their values through someValue, whose callers sort their queries so that
 * equal dice give equal choices.
 */
#include "walk/world.h"

#include <sqlite3.h>

#include "protocol/constants.h"
#include "protocol/share_code.h"
#include "server/model/users.h"
#include "server/sample/welcome.h"
#include "walk/mischief.h"

namespace tollundra::walk {
namespace {

constexpr qint64 kStartTime = 1'780'000'000;
constexpr char kDevice[] = "device-of-the-walk";

}  // namespace

World::World(quint32 seed)
    : community_(Community::Start::WithSample, kStartTime),
      user_(community_.addUser({.identifier = kDevice, .nickname = "Alex"})),
      moderator_(community_.addUser({.identifier = kDevice, .nickname = "Morgan"})) {
    // SQLite takes a seed of 0 as a request for its default, unpredictable randomness, so the
    // lowest bit is set: seeds 6 and 7 both become 7.
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, static_cast<int>(seed) | 1, nullptr);  // For ORDER BY random().

    community_.makeModerator(moderator_);
    // Runs once in each direction, so both players end up with two uploads that the other has
    // commented on and marked as favorites.
    for (const auto& [player, other] : {std::pair(user_, moderator_), std::pair(moderator_, user_)}) {
        community_.transact([&player = player](const server::Context& context) {
            server::welcomeNewcomer(context, Community::user(context, player));
        });
        community_.follow(player, other);
        for (const QString section : {"Seeds", "Skins"}) {
            const qint64 id =
                community_.addUpload({.title = "By " + player.nickname, .owner = player, .category = section});
            community_.comment(other, id, "Well found, @" + player.usertag);
            community_.favorite(other, id);
        }
    }
}

Player World::somePlayer(Dice& dice) const {
    const QString number = QString::number(dice.below(1000));
    const Player stranger{.udid = "G:" + number, .nickname = "Stranger" + number};
    // Repeated entries act as weights: of the eight, nobody and the stranger have one each, the
    // user and the moderator three each.
    return dice.pick({Player{}, stranger, user_, user_, user_, moderator_, moderator_, moderator_});
}

QString World::someValue(Dice& dice, const server::Sql& query) {
    QStringList values;
    community_.transact([&](const server::Context& context) {
        for (const server::Row& row : context.db.rows(query)) values << row.text("value");
    });
    // The test for an empty list comes first, because there would be nothing to pick from.
    return values.isEmpty() || dice.chance(10) ? hostileText(dice) : dice.pick(values);
}

QString World::someUpload(Dice& dice) {
    return dice.chance(40) ? someValue(dice, "SELECT id || '' AS value FROM uploads ORDER BY id DESC LIMIT 6")
                           : someValue(dice, "SELECT id || '' AS value FROM uploads ORDER BY id");
}

QString World::someLink(Dice& dice) {
    if (dice.chance(10)) return kUrlScheme + hostileText(dice);
    if (dice.chance(60)) return shareLink(someUpload(dice));
    return QString(kUrlScheme) + "u/" + someValue(dice, "SELECT usertag AS value FROM users ORDER BY id");
}

PushNotification World::somePush(Dice& dice, const QString& receiver) {
    const QString kind =
        dice.pick({"snapshot", "news", "ad", "pm", "pm", "seed", "reportNotif", "user", "warning", "?"});
    // Braces evaluate their entries from left to right, so the dice are used in a fixed order.
    const QJsonObject custom{
        {"t", kind},
        {"url", dice.chance(50) ? someLink(dice) : "https://example.org/"},
        {"udid", receiver},
        {"sessionid", someValue(dice, "SELECT id || '' AS value FROM conversations ORDER BY id DESC LIMIT 6")},
        {"user", someValue(dice, "SELECT udid AS value FROM users ORDER BY id")},
        {"id",
         kind == "seed" ? someUpload(dice) : someValue(dice, "SELECT id || '' AS value FROM reports ORDER BY id")}};
    if (dice.chance(20)) return {hostileText(dice), garbled(dice, custom).toObject()};
    return {plausibleText(dice), custom};
}

}  // namespace tollundra::walk
