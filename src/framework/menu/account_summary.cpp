/*
 * Gathers the login state, the unread messages and the follow counts, and notifies its listeners
 * when they change. With a login present the server is asked at once, otherwise when the Game
 * Center info arrives.
 */
#include "framework/menu/account_summary.h"

#include "core/app_events.h"
#include "core/globals.h"
#include "core/uploads_amount.h"

namespace tollundra::menu {

AccountSummary::AccountSummary() {
    creator::addRuntimeListener(*this, kUpdatePmBadgeCount, [this](int arrived) {
        unreadMessages_ += arrived;
        onChanged.notify();
    });
    creator::addRuntimeListener(*this, kUploadsAmountChanged, [this] { onChanged.notify(); });
    if (globals().gamecenter) {
        fetch();
    } else {
        awaitLogIn();
    }
}

void AccountSummary::awaitLogIn() {
    // Set without a notification, as nobody can listen yet during construction.
    isLoggingIn_ = !globals().udid.isEmpty();
    creator::listenOnce(*this, kGotGCInitResponse, [this] { setLoggingIn(!globals().gamecenter); });
    creator::listenOnce(*this, kGotGamecenterInfo, [this] {
        fetch();
        setLoggingIn(false);
    });
}

void AccountSummary::setLoggingIn(bool loggingIn) {
    isLoggingIn_ = loggingIn;
    onChanged.notify();
}

void AccountSummary::fetch() {
    api::getSideMenuInfo(*this, [this](const api::SideMenuInfo& info) {
        // An answer of 5 replaces the count and later arrivals add to it, but an answer of 0
        // leaves it as it was.
        if (info.pms > 0) unreadMessages_ = info.pms;
        counts_ = info.counts;
        onChanged.notify();
    });
}

}  // namespace tollundra::menu
