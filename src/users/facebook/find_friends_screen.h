// Which Facebook friends use the app, and inviting the others. Its level holds `pageLabel`, `section` and `page`.
#pragma once

#include <span>

#include "framework/screen/framed_screen.h"
#include "users/facebook/friend_list.h"

namespace tollundra::users {

class FindFriendsScreen : public FramedScreen {
public:
    FindFriendsScreen();

private:
    struct Page : PageTable {
        std::vector<ListedFriend> friends;
    };

    void entered() override;
    void leaving() override;

    void askToSignIn();
    void fill();
    void addGroup(const QString& headerImage, double headerWidth, std::span<const ListedFriend> friends);
    void openProfile(const UserSummary& user);
    void invite(const FacebookFriend& invited);

    TableView& list_;
    std::shared_ptr<Page> page_;
};

}  // namespace tollundra::users
