// Adding an upload to one's favourites, and taking it out again.
#include "server/dispatch/named.h"
#include "server/model/reactions.h"

namespace tollundra::server {
namespace {

Reply addFav(const Call& call) {
    const Upload upload = namedUpload(call);
    const bool favorite = !isFavoriteOf(call, call.caller, upload.id);
    setFavorite(call, call.user(), upload, favorite);
    return favorite ? "Favorited" : "Unfavorited";
}

}  // namespace

Subject favoritesSubject() { return {.actions = {{"addFav", Access::Player, addFav}}}; }

}  // namespace tollundra::server
