// The players of this device and their best scores, kept in one file.
#pragma once

#include <QMap>
#include <vector>

#include "platform/device/game_network.h"

namespace tollundra {

class LocalPlayers {
public:
    struct Entry {
        GamePlayer player;
        QMap<QString, int> scores;  // by leaderboard
    };

    explicit LocalPlayers(QString path);

    // The most recently signed in come first.
    const std::vector<Entry>& all() const { return entries_; }
    const Entry* signedIn() const { return isSignedIn_ ? &entries_.front() : nullptr; }

    // An alias that is new makes a player with a random id.
    void signIn(const QString& alias);
    void signOut();
    QString unusedAlias() const;

    void recordScore(const QString& leaderboard, int score);

private:
    void save() const;

    QString path_;
    std::vector<Entry> entries_;
    bool isSignedIn_ = false;
};

}  // namespace tollundra
