/*
 * Keeps the players in a list whose front is the latest to sign in, and writes the whole list to
 * the file after each change. Being signed in is a flag over that front entry, so signing out
 * clears the flag and leaves the players and their scores in place.
 */
#include "platform/desktop/local_players.h"

#include <QFile>

#include "platform/desktop/secrets.h"
#include "protocol/json.h"

namespace tollundra {
namespace {

const QString& aliasOf(const LocalPlayers::Entry& entry) { return entry.player.alias; }

// An entry without an id gives nothing, while a missing alias or missing scores do not reject it.
std::optional<LocalPlayers::Entry> parseEntry(const QJsonObject& object) {
    LocalPlayers::Entry entry{{json::text(object["id"]), json::text(object["alias"])}};
    if (entry.player.id.isEmpty()) return std::nullopt;
    const QJsonObject scores = object["scores"].toObject();
    for (const QString& leaderboard : scores.keys()) entry.scores[leaderboard] = json::count(scores[leaderboard]);
    return entry;
}

QJsonObject toJson(const LocalPlayers::Entry& entry) {
    QJsonObject scores;
    for (const auto& [leaderboard, score] : entry.scores.asKeyValueRange()) scores[leaderboard] = score;
    return {{"id", entry.player.id}, {"alias", entry.player.alias}, {"scores", scores}};
}

}  // namespace

LocalPlayers::LocalPlayers(QString path) : path_(std::move(path)) {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return;
    if (const auto stored = json::parseObject(file.readAll())) {
        entries_ = json::list(stored->value("players"), parseEntry);
        // The flag may be true only while the list has a front: signedIn() and recordScore() read
        // that entry without checking for an empty list.
        isSignedIn_ = !entries_.empty() && json::flag(stored->value("signedIn"));
    } else {
        file.rename(path_ + ".damaged");  // The ids in it are the way back into the accounts.
    }
}

void LocalPlayers::signIn(const QString& alias) {
    const auto known = std::ranges::find(entries_, alias, aliasOf);
    if (known == entries_.end()) {
        entries_.insert(entries_.begin(), Entry{.player = {"G:" + randomHex(), alias}});
    } else {
        // Moves the known player to the front and keeps the others in order: with A, B, C, signing
        // in C gives C, A, B.
        std::rotate(entries_.begin(), known, known + 1);
    }
    isSignedIn_ = true;
    save();
}

void LocalPlayers::signOut() {
    isSignedIn_ = false;
    save();
}

QString LocalPlayers::unusedAlias() const {
    // Two players make the search start at "Player 3". If that is taken, it counts on until a name
    // is free.
    for (size_t number = entries_.size() + 1;; ++number) {
        QString alias = QString("Player %1").arg(number);
        if (std::ranges::count(entries_, alias, aliasOf) == 0) return alias;
    }
}

void LocalPlayers::recordScore(const QString& leaderboard, int score) {
    if (!isSignedIn_) return;
    auto& scores = entries_.front().scores;
    // The default is the new score itself, so a first score is stored even when negative. After
    // 55, a 40 leaves 55.
    scores[leaderboard] = std::max(scores.value(leaderboard, score), score);
    save();
}

// A failed write is only logged, and the list in memory stays as it is.
void LocalPlayers::save() const {
    QJsonArray players;
    for (const Entry& entry : entries_) players << toJson(entry);
    const QJsonObject stored{{"players", players}, {"signedIn", isSignedIn_}};
    if (!writePrivateFile(path_, json::serialize(stored))) qWarning("Cannot write %s", qUtf8Printable(path_));
}

}  // namespace tollundra
