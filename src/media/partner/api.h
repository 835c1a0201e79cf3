// The partner minigame server: its likes, and who is playing there.
#pragma once

#include <QStringList>

#include "core/network/request.h"

namespace tollundra::media {

struct PartnerLikes {
    bool liked = false;
    qint64 likesAmount = 0;
};

// The names in the partner's server-list page, from Z to A. None when the page has no such table.
QStringList parsePartnerPlayers(const QString& page);

namespace api {

void getQuorrelServerInfo(const Owner& owner, OnReply<PartnerLikes> done);
// Gives or takes back the user's like, and tells whether it stands now: nothing for a word other than "Liked" or
// "Unliked", which is no failure.
void likeQuorrelServer(const Owner& owner, OnReply<std::optional<bool>> done);
// Fails without an alert, as if nobody were online.
void getPartnerPlayers(const Owner& owner, OnReply<QStringList> done);

}  // namespace api
}  // namespace tollundra::media
