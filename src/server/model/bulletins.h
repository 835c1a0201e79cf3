// The news and updates that the host writes.
#pragma once

#include "server/storage/context.h"

namespace tollundra::server {

// Tells the subscribers of every entry that the host has added since the last time, oldest first.
void announceNewBulletins(const Context& context);

// Where an entry's picture lies on the site.
QString newsPicturePath(const QJsonObject& item);
QString updatePicturePath(const QJsonObject& update);

}  // namespace tollundra::server
