/*
 * Serves the game network from the player list in players_. Questions about the local player are
 * answered from the signed-in entry, while the leaderboard ranks a copy of all entries. Both
 * sheets are held in the one sheet_ member, so showing either replaces what the other left there.
 * The rows of the sign-in sheet change players_, and its closing then notifies the resume
 * listeners.
 */
#include "platform/desktop/local_game_network.h"

#include <pwd.h>
#include <unistd.h>

#include "platform/device/device_facts.h"
#include "platform/device/system_events.h"

namespace tollundra {
namespace {

constexpr size_t kMostPlayersShown = 7;  // With two more rows, the smallest screen is full.

// getpwuid() gives null when the user id has no entry, and the fixed name stands in then.
QString systemUserName() {
    const passwd* user = getpwuid(getuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : "Player";
}

}  // namespace

LocalGameNetwork::LocalGameNetwork(const QString& path, const std::optional<QString>& alias) : players_(path) {
    // A given alias signs in at every start. Without one, only an empty list does, so a player who
    // signed out stays signed out at the next start.
    if (alias || players_.all().empty()) players_.signIn(alias.value_or(systemUserName()));
}

std::optional<GamePlayer> LocalGameNetwork::localPlayer() const {
    const auto* entry = players_.signedIn();
    return entry ? std::optional(entry->player) : std::nullopt;
}

std::optional<int> LocalGameNetwork::bestScore(const QString& leaderboard) const {
    const auto* entry = players_.signedIn();
    if (!entry || !entry->scores.contains(leaderboard)) return std::nullopt;
    return entry->scores[leaderboard];
}

void LocalGameNetwork::showSignIn() {
    std::vector<SheetRow> rows;
    for (const auto& entry : players_.all()) {
        if (rows.size() == kMostPlayersShown) break;
        const QString alias = entry.player.alias;
        // The row that is signed in is found by its address, so the loop must go by reference. The
        // action keeps its own copy of the alias, because signing in reorders the entries.
        rows.push_back(
            {alias, &entry == players_.signedIn() ? "Signed in" : "", [=, this] { players_.signIn(alias); }});
    }
    // The alias is picked when the row is chosen, not when the sheet is drawn.
    rows.push_back({.label = "New player", .action = [this] { players_.signIn(players_.unusedAlias()); }});
    if (players_.signedIn()) {
        rows.push_back({.label = "Sign out", .action = [this] { players_.signOut(); }, .isDestructive = true});
    }
    sheet_ = showSystemSheet({.title = deviceFacts().isAndroid() ? "Game Services" : "Game Center",
                              .note = "Choose who is playing on this device.",
                              .rows = std::move(rows),
                              .onClosed = [] { systemEvents().onResume.notify(); }});
}

void LocalGameNetwork::showLeaderboard(const QString& leaderboard) {
    auto ranking = players_.all();
    std::erase_if(ranking, [&](const auto& entry) { return !entry.scores.contains(leaderboard); });
    // Stable, so equal scores stay in the order of all(), the latest sign-in first.
    std::ranges::stable_sort(ranking, std::greater(), [&](const auto& entry) { return entry.scores[leaderboard]; });
    // The minimum keeps this from growing a short ranking with blank players.
    ranking.resize(std::min(ranking.size(), kMostPlayersShown));

    std::vector<SheetRow> rows;
    rows.reserve(ranking.size());
    for (const auto& [player, scores] : ranking) {
        // The rank is the number of rows so far plus one: the first gets "1.", and equal scores
        // still get different ranks.
        rows.push_back({QString("%1.  ").arg(rows.size() + 1) + player.alias, QString::number(scores[leaderboard])});
    }
    const QString note = rows.empty() ? "No scores yet." : "The best scores on this device.";
    sheet_ = showSystemSheet({.title = "Leaderboard", .note = note, .rows = std::move(rows)});
}

}  // namespace tollundra
