// What players do with an upload they can see: rate it, favour it, look at it.
#pragma once

#include "server/model/uploads.h"

namespace tollundra::server {

// `stars` is 1 to 5 and replaces the player's earlier rating. The owner is told of the first.
void rateUpload(const Context& context, const User& user, const Upload& upload, int stars);
std::optional<int> ratingOf(const Context& context, const Viewer& viewer, qint64 uploadId);

void setFavorite(const Context& context, const User& user, const Upload& upload, bool isFavorite);
bool isFavoriteOf(const Context& context, const Viewer& viewer, qint64 uploadId);

// Counts once a day for each device, and says whether it did.
bool countView(const Context& context, const QString& device, const Upload& upload);

// Puts the upload at the top of the player's history.
void rememberViewed(const Context& context, const User& user, const Upload& upload);

}  // namespace tollundra::server
