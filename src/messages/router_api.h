// What the notification router has to look up before it can open a screen.
#pragma once

#include <variant>

#include "core/network/request.h"
#include "core/page_table.h"
#include "core/records/pm_session.h"

namespace tollundra::messages::api {

enum class PmRefusal { DoesNotExist, NoAccess };
using PmLookUp = std::variant<PmSession, PmRefusal>;

// Answers with the conversation as the logged-in user sees it.
void getPmSessionBySessionid(Owner owner, const QString& sessionid, OnReply<PmLookUp> done, OnFailure failed);

// Empty when there is no such user.
void getUserInfo(Owner owner, const QString& udid, OnReply<std::optional<UserSummary>> done, OnFailure failed);

void getResolveMessageOfReport(Owner owner, const QString& reportid, OnReply<QString> done, OnFailure failed);

}  // namespace tollundra::messages::api
