// What the side menu tells about the user, kept up to date whether or not the menu is drawn.
#pragma once

#include <optional>

#include "framework/api.h"
#include "platform/listeners.h"

namespace tollundra::menu {

class AccountSummary : public Lifetime {
public:
    // Asks the server as soon as somebody is logged in. Also tells of every change of the uploads count in globals().
    AccountSummary();

    bool isLoggingIn() const { return isLoggingIn_; }
    int unreadMessages() const { return unreadMessages_; }
    // Empty until the server has answered.
    const std::optional<api::FollowCounts>& counts() const { return counts_; }

    Listeners<void()> onChanged;

private:
    void awaitLogIn();
    void setLoggingIn(bool loggingIn);
    void fetch();

    bool isLoggingIn_ = false;
    int unreadMessages_ = 0;
    std::optional<api::FollowCounts> counts_;
};

}  // namespace tollundra::menu
