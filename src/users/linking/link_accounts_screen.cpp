/*
 * Stacks one card for each service in a scroll view and fills three of them from a single request
 * for the linked names. Tapping such a card opens a LinkPanel, whose text goes through submit and
 * link to the server and, once accepted, back onto the card. Unlinking ends by setting an empty
 * name. The Game Center card stands apart: it takes its name from the globals and opens the
 * platform's sign-in. Pending requests share one progress alert, except the linking of a PSN name.
 */
#include "users/linking/link_accounts_screen.h"

#include "core/app_events.h"
#include "core/globals.h"
#include "platform/device/game_network.h"
#include "users/linked_names.h"

namespace tollundra::users {
namespace {

constexpr double kGap = 18;

}  // namespace

LinkAccountsScreen::LinkAccountsScreen()
    : FramedScreen(screens::kLinkAccounts, {.title = "Link accounts"}),
      column_(addScrollView({.bottomPadding = kGap, .horizontalScrollDisabled = true}).content()) {
    addServiceCard(GameService::Xbox, "account-xbox", "Unlink xbox");
    addServiceCard(GameService::Mojang, "account-mojang", "Unlink mojang");
    addServiceCard(GameService::Psn, "account-playstation", "Unlink PSN");
    addGameCenterCard();

    // The reply looks the cards up by service, so all three have to be in the map before the
    // request is sent.
    api::getLinkedUsernames(*this, globals().udid, [this](const LinkedNames& names) {
        cards_[GameService::Xbox]->setName(names.xbox);
        cards_[GameService::Mojang]->setName(names.mojang);
        cards_[GameService::Psn]->setName(names.psn);
    });
}

// The place follows from the number of cards already in the map: the first lies at 18, the second
// at 18 + (94 + 18) = 130. Enter a card in the map only after this call, and before the next card
// is added.
AccountCard& LinkAccountsScreen::addCard(const QString& images, std::function<void()> onRelease) {
    const double top = kGap + static_cast<double>(cards_.size()) * (AccountCard::kSize.height() + kGap);
    return column_.add<AccountCard>(At::topCenter(screenWidth() / 2, top), images,
                                    Callback<void()>{*this, std::move(onRelease)});
}

void LinkAccountsScreen::addServiceCard(GameService service, const QString& images, const QString& unlinkLabel) {
    AccountCard& card = addCard(images, [this, service] {
        const auto onSubmit = [this, service](const QString& typed) { submit(service, typed); };
        panel_ = add<LinkPanel>(service, Callback<void(const QString&)>{*this, onSubmit});
    });
    card.addUnlink(unlinkLabel, {*this, [this, service] { unlink(service); }});
    card.showWaiting();
    cards_[service] = card;
}

// This card is not entered in cards_, so it has to be added last. With three cards in the map it
// lies at 18 + 3 * 112 = 354, and a further card would land on the same spot.
void LinkAccountsScreen::addGameCenterCard() {
    AccountCard& card = addCard("account-gamecenter", [] { gameNetwork().showSignIn(); });
    const auto showName = [&card] { card.setName(globals().gamecenterNickname); };
    // Shows the nickname known so far, then sets it again when the event brings newer information.
    showName();
    creator::listenOnce(visit(), kGotGamecenterInfo, showName);
}

// An Xbox name is looked up first, so that the card and the server get the gamertag as the
// gamercard spells it. The other names are linked just as they were typed.
void LinkAccountsScreen::submit(GameService service, const QString& typed) {
    if (service != GameService::Xbox) {
        if (service == GameService::Mojang) progress_ = creator::showProgress("", "Signing in");
        link(service, typed);
        return;
    }
    const auto lookedUp = [this](const QString& gamertag) {
        if (!gamertag.isEmpty()) {
            // The "Linking" alert stays up from the lookup through this second request, and link
            // takes it down.
            link(GameService::Xbox, gamertag);
            return;
        }
        progress_.reset();
        creator::showAlert("User does not exist",
                           "The user you typed in does not exist. Please try again with a valid Xbox Live gamertag.");
    };
    progress_ = creator::showProgress("", "Linking");
    api::lookUpGamertag(*this, typed, lookedUp, [this] { progress_.reset(); });
}

// Nothing blocks the user while a PSN name is being linked, so its panel may have given way to another meanwhile.
void LinkAccountsScreen::link(GameService service, const QString& name) {
    // A PSN link opens no alert of its own, so resetting here could take down one that belongs to
    // another request.
    const auto endProgress = [this, service] {
        if (service != GameService::Psn) progress_.reset();
    };
    // The panel is captured as it is now; reading panel_ when the reply comes could close a panel
    // opened since.
    const auto linked = [this, service, name, endProgress, panel = panel_] {
        endProgress();
        cards_[service]->setName(name);
        if (panel) panel->close();
    };
    api::link(*this, service, name, linked, endProgress);
}

// The card keeps its name until the server has confirmed, so a failure just ends the progress
// alert.
void LinkAccountsScreen::unlink(GameService service) {
    const auto unlinked = [this, service] {
        progress_.reset();
        cards_[service]->setName({});
    };
    progress_ = creator::showProgress("", "Unlinking " + api::accountWord(service) + " account");
    api::unlink_account(*this, service, unlinked, [this] { progress_.reset(); });
}

}  // namespace tollundra::users
