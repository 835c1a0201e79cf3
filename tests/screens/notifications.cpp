/*
 * Photographs one player's notifications, their settings and the list without a push token. What
 * the list can show is written to the community before the phone launches, partly in transactions
 * on the server's own model and partly through the community's helpers.
 */
#include "screens/gallery.h"
#include "server/model/comments.h"
#include "server/model/posting.h"
#include "server/model/social.h"
#include "server/sample/welcome.h"

namespace tollundra {
namespace {

using NotificationScreens = Gallery;

TEST_F(NotificationScreens, ListAndSettings) {
    community.transact(
        [&](const server::Context& context) { server::welcomeNewcomer(context, Community::user(context, me)); });
    const qint64 id = community.addUpload({.owner = me});
    const Player fan = community.addUser("A fan with a very long name");
    community.rate(fan, id, 5);
    community.comment(fan, id, "The waterfall behind the village is the best I have seen. What are the coordinates?");
    community.transact([&](const server::Context& context) {
        const server::Upload upload = server::findUpload(context, id).value();
        // The query takes at most 12 users with the lowest ids, so players.front(), who writes the
        // comment below, is the one with the lowest id.
        const std::vector<server::User> players = server::findUsers(context, "TRUE ORDER BY id LIMIT 12");
        for (const server::User& player : players) server::follow(context, Community::user(context, me), player);
        server::addComment(context, players.front(), {upload, "Please keep the title about the seed.", {}, true});
        server::featureUpload(context, upload);
    });
    community.follow(me, fan);
    community.makeModerator(me);

    phone.launch();
    phone.jumpTo(screens::kNotifications, [] { creator::insert({.prevScene = screens::kSeedList}); });
    shoot("notifications");
    phone.tapImage("settingsbtn.png");
    shoot("notifications-settings");
    phone.tap("Choose specific users");
    shoot("notifications-specific-users");

    // The token is cleared before the second jump, so that the list is entered again without one.
    globals().pushtoken.clear();
    phone.jumpTo(screens::kNotifications);
    shoot("notifications-without-push");
}

}  // namespace
}  // namespace tollundra
