/*
 * Pushes wait in a table until the device fetches them. A request first has its token admitted,
 * which ties it to one device and perhaps to a player; sending then finds the tokens of a player
 * or of every device, passes each through its switch and adds a row to `pushes`. Fetching deletes
 * what the device has handled and returns the rest, so a push stays queued until it is named as
 * handled or newer ones crowd it out.
 */
#include "server/model/push.h"

#include "protocol/json.h"
#include "server/failures.h"

namespace tollundra::server {
namespace {

constexpr qsizetype kLongestToken = 256;

// A device that never fetches keeps only its newest pushes.
constexpr int kMostQueued = 50;

// Throws for Warning and Announcement, which have no entry, so these must be dealt with before the
// call, as `isPushOn` does.
const PushSwitch& switchOf(Topic topic) {
    const auto* entry = std::ranges::find(kPushSwitches, topic, &PushSwitch::topic);
    if (entry == kPushSwitches.end()) throw std::logic_error("this topic has no switch");
    return *entry;
}

// "" for a token that nobody has claimed.
QString ownerOf(const Context& context, const QString& token) {
    return context.db.text("SELECT device FROM push_tokens WHERE token = ?", token);
}

}  // namespace

bool isAnotherDevicesToken(const Context& context, const QString& token, const QString& device) {
    const QString owner = ownerOf(context, token);
    return !owner.isEmpty() && owner != device;
}

bool isOwnToken(const Context& context, const QString& token, const QString& device) {
    // The first test matters: an unclaimed token's owner is "", which would equal a missing
    // identifier.
    return !device.isEmpty() && ownerOf(context, token) == device;
}

void admitPushToken(const Context& context, const QString& token, const QString& device, TokenUse use) {
    if (isAnotherDevicesToken(context, token, device)) throw Refusal(Status::Forbidden, "another device's push token");
    // Past the check above, an owner can only be `device` itself, so nothing is left to write. A
    // read ends here even when the token is unknown.
    if (use == TokenUse::Read || !ownerOf(context, token).isEmpty()) return;

    if (token.isEmpty() || token.size() > kLongestToken) throw Refusal(Status::BadRequest, "bad push token");
    if (device.isEmpty()) throw Refusal(Status::BadRequest, "a push token needs the device's identifier");
    // The conflict is with a row that has no owner yet: it gains the device and keeps its player.
    context.db.run(
        "INSERT INTO push_tokens (token, device) VALUES (?, ?) ON CONFLICT DO UPDATE SET device = excluded.device",
        token, device);
}

void registerPushToken(const Context& context, const QString& token, const QString& device, const Viewer& owner) {
    admitPushToken(context, token, device, TokenUse::Write);
    // Without an `owner` the token stays with the player it had.
    if (owner) context.db.run("UPDATE push_tokens SET user_id = ? WHERE token = ?", owner->id, token);
}

bool isPushOn(const Context& context, const QString& token, Topic topic) {
    if (topic == Topic::Warning || topic == Topic::Announcement) return true;
    const PushSwitch& entry = switchOf(topic);
    const auto stored =
        context.db.row("SELECT enabled FROM push_settings WHERE token = ? AND topic = ?", token, entry.key);
    return stored ? stored->flag("enabled") : entry.isOnAtFirst;
}

void setPushOn(const Context& context, const QString& token, Topic topic, bool on) {
    // Makes sure that the token has a row, and leaves the device and player of an existing one
    // alone.
    context.db.run("INSERT OR IGNORE INTO push_tokens (token) VALUES (?)", token);
    context.db.run("INSERT OR REPLACE INTO push_settings VALUES (?, ?, ?)", token, switchOf(topic).key, on);
}

QStringList subscribersOf(const Context& context, Topic topic) {
    // Reads stored choices only. A device that never touched a switch that is on at first receives
    // its pushes but is not listed here.
    const Rows rows =
        context.db.rows("SELECT token FROM push_settings WHERE topic = ? AND enabled = 1", switchOf(topic).key);
    QStringList tokens;
    for (const Row& row : rows) tokens.append(row.text("token"));
    return tokens;
}

void pushToDevice(const Context& context, const QString& token, Topic topic, const Push& push) {
    if (!isPushOn(context, token, topic)) return;
    context.db.run("INSERT INTO pushes (token, alert, custom) VALUES (?, ?, ?)", token, push.alert,
                   QString::fromUtf8(json::serialize(push.custom)));
    // Skips the 50 newest ids and deletes the rest, LIMIT -1 being no limit in SQLite: with 51
    // queued, the oldest goes.
    context.db.run(
        "DELETE FROM pushes WHERE id IN (SELECT id FROM pushes WHERE token = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        token, kMostQueued);
}

void pushToUser(const Context& context, qint64 userId, Topic topic, const Push& push) {
    for (const Row& row : context.db.rows("SELECT token FROM push_tokens WHERE user_id = ?", userId)) {
        pushToDevice(context, row.text("token"), topic, push);
    }
}

qsizetype pushToEveryDevice(const Context& context, const Push& push) {
    const Rows rows = context.db.rows("SELECT token FROM push_tokens");
    for (const Row& row : rows) pushToDevice(context, row.text("token"), Topic::Announcement, push);
    // Announcements pass `isPushOn` without a switch, so the number of tokens is the number queued
    // for.
    return std::ssize(rows);
}

std::vector<QueuedPush> queuedPushes(const Context& context, const QString& token, const QList<qint64>& handled) {
    // Comes before the query, so that handled pushes are not returned again. Matching the token
    // too keeps a device from emptying another's queue.
    for (const qint64 id : handled) context.db.run("DELETE FROM pushes WHERE token = ? AND id = ?", token, id);
    std::vector<QueuedPush> pushes;
    for (const Row& row : context.db.rows("SELECT * FROM pushes WHERE token = ? ORDER BY id", token)) {
        // Fields that cannot be parsed become an empty object, so the alert still arrives.
        const QJsonObject custom = json::parseObject(row.text("custom").toUtf8()).value_or(QJsonObject());
        pushes.push_back({row.integer("id"), {row.text("alert"), custom}});
    }
    return pushes;
}

}  // namespace tollundra::server
