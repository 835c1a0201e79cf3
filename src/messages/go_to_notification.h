// The notification router: it fetches what a notification or a link is about, and opens the screen for it.
#pragma once

#include "core/records/notification_custom.h"
#include "core/records/user_summary.h"

namespace tollundra::messages {

// What cannot be opened is reported in an alert; a warning or an unknown kind is ignored. If the app has no screen yet,
// every outcome that opens none leads to the upload list.
void goTo(NotificationKind kind, const NotificationCustom& custom);

// Opens a profile on top of whichever screen is showing.
void goToProfile(const UserSummary& user);

}  // namespace tollundra::messages
