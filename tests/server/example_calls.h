// A sound call of every action in an ExampleCommunity, and who may make it.
#pragma once

#include "protocol/avatar_codes.h"
#include "protocol/json.h"
#include "server/example_community.h"

namespace tollundra {

struct ExampleCall {
    QJsonObject params() const {
        return json::parseObject(QByteArray(keys).replace("<avatar>", builtInAvatars().front().code.toUtf8())).value();
    }

    Caller caller() const { return allowed == kModerator ? kModerator : kOwner; }

    const char* action;
    int allowed;
    // Only keys that the action reads.
    const char* keys = "{}";
    // The app's word for a refusal that comes with the status 200.
    const char* declined = nullptr;
};

inline constexpr ExampleCall kExampleCalls[] = {
    // Start and log-in
    {"getAppInfo", kAnyone, R"({"identifier": "unknown", "udid": ""})"},
    {"check_banner_images", kAnyone},
    {"tapped_ad", kAnyone},
    {"checkIfRegistered", kAnyone, R"({"udid": "G:owner"})"},
    {"checkIfUsernameIsTaken", kAnyone, R"({"nickname": "Robin"})"},
    {"checkIfUsertagIsTaken", kAnyone, R"({"usertag": "owner"})"},
    {"checkUsertagErrors", kAnyone, R"({"usertag": "owner"})"},
    {"getUserByUsertag", kAnyone, R"({"usertag": "owner"})"},
    {"getNicknameByUsertag", kAnyone, R"({"usertag": "owner"})"},
    {"checkNicknameUsertagErrors", kAnyone, R"({"nickname": "Robin", "usertag": "robin"})"},
    {"addUser", kOwner, R"({"type": "gamecenter", "udid": "G:owner", "pushtoken": "new", "gcNickname": "O"})"},
    {"addUser", kAnyone,
     R"({"type": "gamecenter", "udid": "G:new", "identifier": "new", "nickname": "Robin", "usertag": "robin"})"},
    {"addUser", kAnyone, R"({"type": "push", "pushtoken": "new"})"},
    {"addUser", kOwner, R"({"type": "push", "pushtoken": "owners-token"})"},
    {"addFUser", kNoOne, R"({"nickname": "Tester"})"},
    {"updateActivity", kPlayers},
    {"getSideMenuInfo", kPlayers},

    // Account settings
    {"updateNickname", kPlayers, R"({"nickname": "Robin"})"},
    {"updateUsertag", kPlayers, R"({"usertag": "robin"})"},
    {"getBios", kPlayers},
    {"fetch_blocked_users", kPlayers},
    {"fetch_ignored_users", kPlayers},
    {"updateBios", kPlayers, R"({"bios": "Hello"})"},
    {"updateAccountSettings", kPlayers, R"({"field": "statusBadge", "state": "no"})"},
    {"upload_avatar", kPlayers, R"({"avatar": "<avatar>"})"},
    {"get_users_to_block_or_ignore", kPlayers, R"({"searchString": "e"})"},
    {"blockusers", kPlayers, R"({"blockedusers": [{"udid": "G:guest", "type": "blocked"}]})"},
    {"ignoreusers", kPlayers, R"({"ignoredusers": [{"udid": "G:guest", "status": "ignored", "type": "all"}]})"},
    {"linkXbox", kPlayers, R"({"username": "Robin"})"},
    {"linkMojang", kPlayers, R"({"username": "Robin"})"},
    {"linkPSN", kPlayers, R"({"username": "Robin"})"},
    {"unlink_account", kPlayers, R"({"account": "PSN"})"},
    {"find_facebook_friends", kAnyone, R"({"fbid": "1", "friends": ["1"]})"},

    // Uploads
    {"check_image_slots", kPlayers},
    {"checkSeed", kAnyone,
     R"({"category": "Private", "platform": "All", "seed": "Hidden cove", "version": "", "port": 0, "worldType": ""})"},
    {"postUpload", kOwner,
     R"({"92109x8": "G:owner", "mnt389s": "Seeds", "ovixcm3": "iOS", "vxis8a3": "", "sad7nxj": "Isles",
         "498bmde": "Swim.", "391s928": "", "c9ak2md": 0, "u15h2nc": 1})"},
    {"getSeeds", kAnyone,
     R"({"section": "", "category": "Private", "platform": "All", "start": 0, "pop": 20, "searchString": "e",
         "sort": "ratings", "version": "All", "worldType": "", "extraSortOptions": "this week"})"},
    {"getSeeds", kAnyone, R"({"section": "userseeds", "fetchUdid": "G:owner", "start": 0, "pop": 20})"},
    {"getSeeds", kOwner, R"({"section": "myseeds", "fetchUdid": "G:owner", "start": 0, "pop": 20})"},
    {"getSeeds", kModerator, R"({"category": "Moderators", "start": 0, "pop": 20})"},
    {"getSeeds", kModerator, R"({"section": "flaggeduploads", "start": 0, "pop": 20})"},
    {"getFavs", kOwner, R"({"fetchUdid": "G:owner", "start": 0, "pop": 20, "searchString": "e"})"},
    {"get_history", kOwner, R"({"fetchUdid": "G:owner", "start": 0, "pop": 20, "searchString": "e"})"},
    {"get_stream", kOwner, R"({"fetchUdid": "G:owner", "start": 0, "pop": 20, "searchString": "e"})"},
    {"getLatestFeatured", kAnyone, R"({"platform": "iOS", "lastFeatureTimestamp": ""})"},
    {"incrementViews", kViewers, R"({"seedid": 1})", "0"},
    {"addFav", kViewers, R"({"seedid": 1})"},
    {"exportedSkin", kViewers, R"({"seedid": 1})"},
    {"getUserUploadData", kViewers, R"({"seedid": 1, "category": "Private"})", "Has not rated"},
    {"rate", kWelcomeViewers, R"({"seedid": 1, "rating": 4})", "Blocked"},
    {"stickyUpload", kOwner, R"({"seedid": 1})"},
    {"delete_seed", kOwner, R"({"seedid": 1})"},
    {"edit_seed", kOwner, R"({"seedid": 3, "seed": "Isles", "directions": "Swim.", "version": "0.10"})"},
    {"getMinecraftServerInfo", kAnyone, R"({"ip": "a.example", "port": 1, "platform": "PC"})"},
    {"get_specific_seed", kViewers, R"({"seedid": 1})", "[]"},
    {"get_upload_name_by_id", kViewers, R"({"id": 1})", "Unknown upload"},

    // Comments
    {"fetchComments", kViewers,
     R"({"seedid": 1, "category": "Private", "commentsSort": "Newest", "start": 0, "pop": 20})"},
    {"fetchComments", kViewers, R"({"seedid": 1, "ageOfComments": "newer", "latestCmntID": 0})"},
    {"addComment", kWelcomeViewers, R"({"seedid": 1, "comment": "Nice", "reply_udid": "G:stranger"})", "Blocked"},
    {"addComment", kPlayers, R"({"seedid": "video", "category": "Videos", "comment": "Nice"})"},
    {"addComment", kOwner, R"({"edit": 1, "comment": "Nice"})"},
    {"addComment", kModerator, R"({"seedid": 1, "comment": "Stop", "isWarning": true})"},
    {"voteComment", kWelcomeViewers, R"({"commentid": 1, "vote": 1})", "Blocked"},
    {"deleteComment", kOwner, R"({"commentid": 1})"},

    // Profiles and following
    {"getUserInfo", kAnyone, R"({"fetchUdid": "G:owner"})"},
    {"getProfilePicture", kAnyone, R"({"fetchUdid": "G:owner"})"},
    {"getHighscoresOfUser", kAnyone, R"({"fetchUdid": "G:owner"})"},
    {"get_profile_stats", kAnyone, R"({"fetchUdid": "G:owner", "lastNotif": 0})"},
    {"getLinkedUsernames", kAnyone, R"({"udid": "G:owner"})"},
    {"get_followers", kAnyone, R"({"fetchUdid": "G:owner", "start": 0, "pop": 20, "searchString": "e"})"},
    {"get_followings", kAnyone, R"({"fetchUdid": "G:owner", "start": 0, "pop": 20, "searchString": "e"})"},
    {"get_users", kAnyone, R"({"start": 0, "pop": 20, "searchString": "e"})"},
    {"user_subscribe", kPlayers, R"({"prem_udid": "G:guest"})"},
    {"deleteprofilepicture", kPlayers},

    // Private messages
    {"fetch_pm_sessions", kPlayers, R"({"start": 0, "pop": 20, "searchString": "e"})"},
    {"get_pm_session", kPlayers, R"({"users": {"G:guest": true, "G:friend": true}})"},
    {"check_if_following", kPlayers, R"({"fetchUdid": "G:guest"})"},
    {"get_pm_session_by_sessionid", kParticipants, R"({"sessionid": 1})", "Can not access"},
    {"get_messages", kParticipants, R"({"session": 1, "start": 0, "pop": 20})"},
    {"get_new_messages", kParticipants, R"({"session": 1, "lastMsgId": 0})"},
    {"postmessage", kParticipants, R"({"sessionid": 1, "message": "Hi"})", "Not participating"},
    {"postmessage", kParticipants, R"({"sessionid": "No session", "message": "Hi", "users": [{"udid": "G:guest"}]})",
     "Not following"},
    {"toggle_pm_notification", kParticipants, R"({"session": 1, "toggle": "no"})"},
    {"updatePMSession", kParticipants, R"({"sessionid": 1, "sessionName": "Crew"})"},
    {"delete_pm_session", kParticipants, R"({"session": 1})"},
    {"get_mutual_followers", kPlayers, R"({"udid": "G:guest"})"},
    {"get_mutual_followers_of_specific_users", kPlayers, R"({"participants": {"G:owner": true, "G:guest": true}})"},
    {"addUserToPM", kOwner, R"({"sessionid": 1, "userToAdd": "G:invitee"})", "Not admin"},
    {"kick_user_from_pm", kOwner, R"({"session": 1, "user": "G:guest"})"},

    // Notifications
    {"get_notifications", kPlayers, R"({"start": 0, "pop": 20, "lastNotif": 0})"},
    {"get_notification_settings", kOwner, R"({"pushtoken": "owners-token"})"},
    {"update_notification_settings", kOwner, R"({"pushtoken": "owners-token", "key": "newrating", "val": "no"})"},
    {"get_followingsWithNotifications", kOwner,
     R"({"fetchUdid": "G:owner", "start": 0, "pop": 20, "searchString": "e"})"},
    {"updateNewUploadNotification", kParticipants, R"({"blocked": "G:guest", "state": "no"})"},
    {"checkNewsSubscription", kAnyone, R"({"pushtoken": "new"})"},
    {"checkNewsSubscription", kOwner, R"({"pushtoken": "owners-token"})"},
    {"checkSnapshotsSubscription", kAnyone, R"({"pushtoken": "new"})"},
    {"checkSnapshotsSubscription", kOwner, R"({"pushtoken": "owners-token"})"},
    {"check_news_subscription", kAnyone, R"({"pushtoken": "new"})"},
    {"check_news_subscription", kOwner, R"({"pushtoken": "owners-token"})"},
    {"news_subscribe", kOwner, R"({"pushtoken": "owners-token"})"},
    {"snapshots_subscribe", kOwner, R"({"pushtoken": "owners-token"})"},
    {"getNewsSubscribersAmount", kAnyone},

    // Reports and moderation
    {"checkIfReportExists", kPlayers, R"({"type": "upload", "reportid": 3})"},
    {"submitReport", kViewers, R"({"type": "upload", "reportid": 1, "reason": "Spam", "message": "Look"})"},
    {"get_resolveMessage_of_report", kOwner, R"({"reportid": 1})"},
    {"getReportsCount", kModerator},
    {"hasEmailedExpress", kModerator},
    {"getReports", kModerator, R"({"start": 0, "pop": 20, "searchString": "e"})"},
    {"get_flaggedUploads", kModerator, R"({"start": 0, "pop": 20, "searchString": "e"})"},
    {"get_flaggedUsers", kModerator, R"({"start": 0, "pop": 20, "searchString": "e"})"},
    {"get_specific_seed_for_reports", kModerator, R"({"type": "comment", "report_id": 1, "commentsSort": "Newest"})"},
    {"mark_report_as_resolved", kModerator, R"({"reportid": 2, "message": "Done"})"},
    {"delete_report", kModerator, R"({"reportid": 2, "message": "Done"})"},
    {"mod_reportSpam", kModerator, R"({"commentid": 1})"},
    {"report_seed", kModerator, R"({"id": 3})"},
    {"flagUpload", kModerator, R"({"seedid": 3, "notice": "Odd"})"},
    {"update_seed_id", kModerator, R"({"seedid": 3, "newSeed": -5})"},
    {"moveUpload", kModerator, R"({"seedid": 3, "categoryFrom": "Seeds", "platformFrom": "iOS", "versionFrom": "0.11",
         "categoryTo": "Seeds", "platformTo": "iOS", "versionTo": "0.10"})"},
    {"check_if_user_flagged", kModerator, R"({"fetchUdid": "G:owner"})"},
    {"reportBios", kModerator, R"({"fetchUdid": "G:owner"})"},
    {"reportUsertag", kModerator, R"({"fetchUdid": "G:owner"})"},
    {"flagUser", kModerator, R"({"flaggedUdid": "G:owner", "notice": "Odd"})"},
    {"report_linked_account", kModerator, R"({"fetchUdid": "G:owner", "linkaccid": "xbox", "linkaccname": ""})"},
    {"reportProfilePicture", kModerator, R"({"pictureid": "portrait"})"},

    // The host's files, statistics and the partner server
    {"fetch_commands", kAnyone, R"({"searchString": "e"})"},
    {"getNews", kAnyone, R"({"start": 0, "pop": 20})"},
    {"getNews", kAnyone, R"({"start": 0})"},
    {"getUpdates", kAnyone, R"({"platform": "PC", "start": 0, "pop": 20})"},
    {"getMojangTweets", kAnyone, R"({"sort": "older", "start": 0, "pop": 20})"},
    {"get_who_is_online", kAnyone, R"({"start": 0, "pop": 20})"},
    {"get_top_users", kAnyone, R"({"start": 0, "pop": 20})"},
    {"get_minigames_highscore", kAnyone, R"({"gameid": "a", "start": 0, "pop": 20})"},
    {"get_trivia_seeds", kAnyone},
    {"getQuorrelServerInfo", kAnyone},
    {"likeQuorrelServer", kPlayers},
};

}  // namespace tollundra
