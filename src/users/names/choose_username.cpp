/*
 * Defines the two name windows and puts them on the stage, marked to be kept across screens.
 * Submitting runs the local rules first, then marks the window busy and asks the server. A refusal
 * goes to the field that it concerns and leaves the window open for another try. Acceptance calls
 * the owner's callback and then starts the window's exit.
 */
#include "users/names/choose_username.h"

#include "core/alerts/alerts.h"
#include "core/globals.h"
#include "framework/scenwright.h"
#include "users/names/api.h"
#include "users/names/name_window.h"

namespace tollundra::users {
namespace {

using api::NameVerdict;

// Asks for both names at once, each starting from the same default name.
class RegisterWindow final : public NameWindow {
public:
    RegisterWindow(const QString& defaultName, NameWindowOptions options)
        : NameWindow(std::move(options)),
          username_(addField(NameKind::Username, defaultName)),
          usertag_(addField(NameKind::Usertag, defaultName)) {
        present();
    }

private:
    void submit() override {
        const QString nickname = username_.name();
        const QString usertag = usertag_.name();
        // Compares with the names in the globals, so an unchanged pair costs no request. Changing
        // just one of the two is enough to go on.
        if (nickname == globals().nickname && usertag == globals().usertag) {
            creator::showAlert("No changes made", "You have not made any changes.");
            return;
        }
        // The username is tested first, and the usertag is not looked at if it fails, so the user
        // gets one alert at a time.
        if (!validateUsername(nickname) || !validateUsertag(usertag)) return;
        // Both handlers below have to end the busy state, or the window would stay busy after a
        // reply or a failure.
        setBusy(true);
        api::checkNicknameUsertagErrors(
            *this, nickname, usertag, [this](const api::CheckedNames& names) { examine(names); },
            [this] { setBusy(false); });
    }

    // One refusal at a time: the gravest, and of two alike the username's.
    void examine(const api::CheckedNames& names) {
        setBusy(false);
        // The outer order is by gravity: with a profane username and a taken usertag, the
        // usertag's refusal is shown, because Taken comes before Profane.
        for (const NameVerdict refusal : {NameVerdict::Taken, NameVerdict::Profane, NameVerdict::Empty}) {
            if (names.nickError == refusal) return username_.showRefusal(refusal);
            if (names.tagError == refusal) return usertag_.showRefusal(refusal);
        }
        // Unknown is not in the list above, so it gets this far; it must not count as acceptance.
        if (names.nickError != NameVerdict::Accepted || names.tagError != NameVerdict::Accepted) return;
        // Hands on the names from the reply, which can differ from what was typed.
        options().callback(names.nickname, names.usertag);
        slideAway(320ms);
    }

    void dismiss() override { slideAway(200ms); }

    // Members are initialised in the order of their declaration, so this order also puts the
    // username's field in before the usertag's.
    NameField& username_;
    NameField& usertag_;
};

// Asks for the usertag alone. The nickname suggests a first value for it and otherwise goes to the
// callback unchanged.
class UsertagWindow final : public NameWindow {
public:
    UsertagWindow(const QString& nickname, NameWindowOptions options)
        : NameWindow(std::move(options)), nickname_(nickname), usertag_(addField(NameKind::Usertag, nickname)) {
        present();
    }

private:
    void submit() override {
        const QString usertag = usertag_.name();
        if (!validateUsertag(usertag)) return;
        // Keeps a copy of the tag that was sent, because this reply holds a verdict and no name.
        // The callback thus gets the very tag that the server judged, whatever the field holds by
        // then.
        const auto examine = [this, usertag](NameVerdict verdict) {
            setBusy(false);
            if (verdict != NameVerdict::Accepted) return usertag_.showRefusal(verdict);
            options().callback(nickname_, usertag);
            fadeAway();
        };
        setBusy(true);
        api::checkUsertagErrors(*this, usertag, examine, [this] { setBusy(false); });
    }

    void dismiss() override { fadeAway(); }

    QString nickname_;
    NameField& usertag_;
};

// Passes the window through, so that both makers can mark it and return it in one expression.
Group& keptAcrossScreens(Group& window) {
    scenwright::keepAcrossScreens(window);
    return window;
}

}  // namespace

Group& makeRegisterWindow(const QString& defaultName, NameWindowOptions options) {
    return keptAcrossScreens(stage().add<RegisterWindow>(defaultName, std::move(options)));
}

Group& makeUsertagWindow(const QString& nickname, NameWindowOptions options) {
    return keptAcrossScreens(stage().add<UsertagWindow>(nickname, std::move(options)));
}

}  // namespace tollundra::users
