/*
 * Ties the screens of profiles, user lists and settings to the names by which the program refers
 * to them.
 */
#include "users/screens.h"

#include "framework/scenwright.h"
#include "users/avatar_editor/avatar_editor_screen.h"
#include "users/facebook/find_friends_screen.h"
#include "users/linking/link_accounts_screen.h"
#include "users/profile/profile_screen.h"
#include "users/settings/account_settings_screen.h"
#include "users/settings/background_screen.h"
#include "users/settings/upload_settings_screen.h"
#include "users/userlist/user_list_screen.h"

namespace tollundra::users {

// Each call pairs a screen class with a constant from screens::. Constructors such as those of
// AccountSettingsScreen and BackgroundScreen hand the same constant to FramedScreen, so a name
// changed here has to be changed there as well.
void registerScreens(Scenwright& scenwright) {
    scenwright.registerScreen<AccountSettingsScreen>(screens::kAccountSettings);
    scenwright.registerScreen<AvatarEditorScreen>(screens::kChangeAvatar);
    scenwright.registerScreen<UploadSettingsScreen>(screens::kUploadSettings);
    scenwright.registerScreen<LinkAccountsScreen>(screens::kLinkAccounts);
    scenwright.registerScreen<BackgroundScreen>(screens::kChooseBackground);
    scenwright.registerScreen<FindFriendsScreen>(screens::kFindFbFriends);
    scenwright.registerScreen<ProfileScreen>(screens::kProfile);
    scenwright.registerScreen<UserListScreen>(screens::kFollowersList);
}

}  // namespace tollundra::users
