// The screens that notifications open, each with its way back. From the notification list that way leads back to the
// list. From anywhere else the history is replaced by the one that a user would have had on the usual way there.
#pragma once

#include "core/page_table.h"
#include "core/records/pm_session.h"

namespace tollundra::messages {

bool isOnNotificationList();

void openSnapshots();
void openNews();
// `page` holds the one upload or video.
void openUpload(const std::shared_ptr<PageTable>& page);

// Behind it lie the list of conversations, and behind that the user's own profile.
void openConversationOverProfile(const PmSession& session, const UserSummary& self);

}  // namespace tollundra::messages
