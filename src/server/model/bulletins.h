// The news and updates that the host writes.
#pragma once

#include "server/storage/context.h"

namespace tollundra::server {

// Tells the subscribers of every entry that the host has added since the last time, oldest first.
void announceNewBulletins(const Context& context);

// Puts the latest news and the latest update on a player's notification list.
void announceLatestBulletins(const Context& context, qint64 userId);

// Where an entry's picture lies on the site.
QString newsPicturePath(const QJsonObject& item);
QString updatePicturePath(const QJsonObject& update);

}  // namespace tollundra::server
