#include "platform/desktop/browser_social.h"

#include "platform/device/build_settings.h"
#include "platform/device/game_network.h"
#include "platform/device/opener.h"
#include "platform/native/alert.h"
#include "platform/time/timers.h"
#include "protocol/escaping.h"

namespace tollundra {
namespace {

bool openFacebookSharer(const QString& link, const QString& message) {
    return openAddress(buildSettings().facebookRoot + "sharer/sharer.php?u=" + urlEscape(link) +
                       "&quote=" + urlEscape(message));
}

// Invented people. A server's sample community may tie some of these ids to its players.
std::vector<FacebookFriend> standInFriends() {
    return {{"1001", "Ada Stonebrook"}, {"1002", "Émile Birchwood"}, {"1003", "Noor Lanternly"},
            {"1004", "Theo Gravelby"},  {"1005", "Åsa Fernhollow"},  {"1006", "Mika Claymoor"}};
}

}  // namespace

void BrowserTwitter::compose(Owner owner, const SocialPost& post, std::function<void()> onClosed) {
    const QString query = "text=" + urlEscape(post.message) + "&url=" + urlEscape(post.link);
    if (!openAddress(buildSettings().twitterRoot + "intent/tweet?" + query)) {
        showNativeAlert({"No browser", "Twitter could not be opened.", {"Ok"}});
    }
    after(std::move(owner), 0ms, std::move(onClosed));
}

void BrowserFacebook::compose(const SocialPost& post) { openFacebookSharer(post.link, post.message); }

void BrowserFacebook::logIn(Owner owner, const QString& /*appId*/,
                            std::function<void(const std::optional<FacebookAccount>&)> onAccount) {
    gameNetwork().requestPlayer(std::move(owner), [onAccount = std::move(onAccount)](const auto& player) {
        // Each player has an account of their own, the same at every log-in.
        const QString id = QString::number(qHash(player.value_or(GamePlayer()).id, 0));
        onAccount(FacebookAccount{id, standInFriends()});
    });
}

void BrowserFacebook::publishTo(Owner owner, const QString& /*friendId*/, const QJsonObject& attachment,
                                std::function<void(bool)> onClosed) {
    const bool opened = openFacebookSharer(attachment["href"].toString(), attachment["description"].toString());
    after(std::move(owner), 0ms, std::bind_front(std::move(onClosed), opened));
}

}  // namespace tollundra
