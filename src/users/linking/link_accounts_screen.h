// The user's names on outside game services, which the profile shows to others.
#pragma once

#include <map>

#include "core/alerts/alerts.h"
#include "framework/screen/framed_screen.h"
#include "users/linking/account_card.h"
#include "users/linking/link_panel.h"

namespace tollundra::users {

// Owns the cards' state and the requests that change it.
class LinkAccountsScreen : public FramedScreen {
public:
    LinkAccountsScreen();

private:
    // Places the card by the size of cards_ but leaves entering it there to the caller.
    AccountCard& addCard(const QString& images, std::function<void()> onRelease);
    void addServiceCard(GameService service, const QString& images, const QString& unlinkLabel);
    void addGameCenterCard();

    void submit(GameService service, const QString& typed);
    void link(GameService service, const QString& name);
    void unlink(GameService service);

    Group& column_;
    // Holds the cards that can be linked and unlinked, without the Game Center one.
    std::map<GameService, Ref<AccountCard>> cards_;
    // The panel opened last.
    Ref<LinkPanel> panel_;
    // Shared by sign-in, lookup, linking and unlinking.
    ProgressAlert progress_;
};

}  // namespace tollundra::users
