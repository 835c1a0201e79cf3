/*
 * Toggles a like by deleting first: if a row went, the player had liked it; otherwise one is
 * inserted.
 */
#include "server/model/partner.h"

namespace tollundra::server {

bool togglePartnerLike(const Context& context, const User& user) {
    if (context.db.run("DELETE FROM partner_likes WHERE user_id = ?", user.id) > 0) return false;
    context.db.run("INSERT INTO partner_likes (user_id) VALUES (?)", user.id);
    return true;
}

}  // namespace tollundra::server
