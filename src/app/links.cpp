/*
 * Opens what an app link names. A share code leads to the upload's screen by its id, and a usertag
 * is first looked up on the server.
 */
#include "app/links.h"

#include "app/api.h"
#include "core/app_events.h"
#include "framework/screen/errand.h"
#include "framework/screen/screen.h"
#include "messages/go_to_notification.h"
#include "protocol/share_code.h"

namespace tollundra {
namespace {

// The list's state is put in place before the scene changes to it. The usertag is searched in
// quotes, so abc becomes "abc".
void searchForUsertag(const QString& usertag) {
    creator::dispatchEvent(kClearLocalTimersAndListeners);
    creator::restore(screens::kFollowersList, "Users", "users", "Users");
    creator::update({.listPos = 28, .pageLabel = "Users", .pop = 20, .searchString = '"' + usertag + '"', .start = 0});
    scenwright::changeScene(screens::kFollowersList);
}

// Exactly one match opens the profile; none or several lead to the search.
void openUser(const QString& usertag) {
    Errand::start([usertag](Errand& errand) {
        const auto open = [usertag](const std::vector<UserSummary>& users) {
            if (users.size() == 1) {
                messages::goToProfile(users.front());
            } else {
                searchForUsertag(usertag);
            }
        };
        api::getUserByUsertag(errand, usertag, open, [&errand] { errand.end(); });
    });
}

}  // namespace

// True means that the link's form was recognised, not that the user exists, as the lookup ends
// later.
bool handleAppLink(const QString& link, LinkOptions options) {
    if (const auto id = sharedId(link)) {
        messages::goTo(NotificationKind::Seed, {.id = *id, .resetAppOnFailure = options.resetAppOnFailure});
        return true;
    }
    const auto usertag = linkedUsertag(link);
    if (usertag) openUser(*usertag);
    return usertag.has_value();
}

}  // namespace tollundra
