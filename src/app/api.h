// The server actions of start-up, log-in, push and links.
#pragma once

#include "core/app_info.h"
#include "core/globals.h"
#include "core/network/request.h"
#include "core/records/user_summary.h"

namespace tollundra::api {

void getAppInfo(Owner owner, OnReply<AppInfo> done);

// A player as the server knows them, or is about to.
struct Account {
    QString udid;
    QString gcNickname;
    QString nickname;
    QString usertag;
};

struct Registration {
    bool isRegistered = false;
    QString nickname;
    QString usertag;  // Players from before there were usertags have none.
};

// These two answer on whichever screen is showing by then.
void checkIfRegistered(Owner owner, const QString& udid, OnReply<Registration> done);
void addUser(Owner owner, const Account& account, OnReply<OwnUser> done);

// Sends the token in globals(), for whoever is logged in if anybody is.
void addPushToken();
void addFUser(Owner owner, const QString& nickname, std::function<void()> done, OnFailure failed);
void updateActivity();

void getUserByUsertag(Owner owner, const QString& usertag, OnReply<std::vector<UserSummary>> done, OnFailure failed);

}  // namespace tollundra::api
