// The community's rankings, and one user's places in them.
#pragma once

#include <QHash>

#include "core/network/request.h"
#include "core/records/user_summary.h"
#include "core/records/wire_id.h"
#include "framework/lists/pager.h"

namespace tollundra::media {

struct Ranking {
    enum class Kind { Online, MostFollowed, MiniGame };

    Kind kind = Kind::Online;
    QString label;
    WireId gameid;
};

struct RankedUser : UserSummary {
    QString figure;  // The number of followers, or the score.
};

using RankingPage = RecordPage<RankedUser>;

struct HighscoreEntry {
    QString rank;
    QString score;
};

// By `gameid`.
using Highscores = QHash<QString, HighscoreEntry>;

namespace api {

void getRanking(const Owner& owner, const Ranking& ranking, PageRange range, OnReply<RankingPage> done);
void getHighscoresOfUser(const Owner& owner, const QString& udid, OnReply<Highscores> done);

}  // namespace api
}  // namespace tollundra::media
