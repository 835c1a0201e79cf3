#include "messages/screens.h"

#include "framework/scenwright.h"
#include "messages/conversation/conversation_screen.h"
#include "messages/inbox/inbox_screen.h"
#include "messages/notifications/notifications_screen.h"
#include "messages/notifications/push_settings_screen.h"
#include "messages/notifications/specific_users_screen.h"

namespace tollundra::messages {

void registerScreens(Scenwright& scenwright) {
    scenwright.registerScreen<InboxScreen>(screens::kPmMenu);
    scenwright.registerScreen<ConversationScreen>(screens::kPmMessages);
    scenwright.registerScreen<NotificationsScreen>(screens::kNotifications);
    scenwright.registerScreen<PushSettingsScreen>(screens::kNotificationSettings);
    scenwright.registerScreen<SpecificUsersScreen>(screens::kNotificationSettingsSpecificUsers);
}

}  // namespace tollundra::messages
