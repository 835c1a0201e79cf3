// The names by which screens are registered, opened, and remembered in the navigation state.
#pragma once

#include <QString>

namespace tollundra::screens {

// Upload lists
inline const QString kSeedList = QStringLiteral("seedlist");
// Registration and changeScene() meet only through this string, and QHash compares it whole and by
// case, so both sides should use the constant.
inline const QString kServers = QStringLiteral("servers");
inline const QString kStream = QStringLiteral("stream");
inline const QString kChangeDefaultSeedSection = QStringLiteral("changedefaultseedsection");

// The upload page and moderation
inline const QString kSeed = QStringLiteral("seed");
// A name without a registered factory fails in build(): the user gets an alert and is taken to the
// upload list.
inline const QString kReports = QStringLiteral("reports");

// Users
inline const QString kProfile = QStringLiteral("profile");
inline const QString kFollowersList = QStringLiteral("followerslist");
// A screen hands its own name to Screen, goDeeper() stores it as `prevScene`, and goBack() opens
// what it finds there. So it must be the name under which the screen is registered.
inline const QString kChangeAvatar = QStringLiteral("changeavatar");
inline const QString kAccountSettings = QStringLiteral("accountsettings");
inline const QString kUploadSettings = QStringLiteral("uploadsettings");
inline const QString kLinkAccounts = QStringLiteral("linkaccounts");
inline const QString kChooseBackground = QStringLiteral("choosebackground");
inline const QString kFindFbFriends = QStringLiteral("findfbfriends");

// Messages and notifications
inline const QString kPmMenu = QStringLiteral("pm-menu");
// The hyphen is part of the key, though the constant's name has none.
inline const QString kPmMessages = QStringLiteral("pm-messages");
inline const QString kNotifications = QStringLiteral("notifications");
inline const QString kNotificationSettings = QStringLiteral("notificationsettings");
// Begins like the key above but needs its own factory, since no lookup goes by prefix.
inline const QString kNotificationSettingsSpecificUsers = QStringLiteral("notificationsettings_specificusers");

// News, videos and extras
inline const QString kNews = QStringLiteral("news");
inline const QString kNews2 = QStringLiteral("news2");
inline const QString kSnapshots = QStringLiteral("snapshots");
inline const QString kTweets = QStringLiteral("tweets");
inline const QString kUpdates = QStringLiteral("updates");
inline const QString kVideos = QStringLiteral("videos");
inline const QString kQuorrel = QStringLiteral("quorrel");
// No two constants may have the same value: registerScreen() uses QHash::emplace, which replaces a
// factory already stored under that key.
inline const QString kStatistics = QStringLiteral("statistics");
inline const QString kHighscores = QStringLiteral("highscores");
inline const QString kGuessTheBestSeed = QStringLiteral("guessthebestseed");
inline const QString kCommands = QStringLiteral("commands");
inline const QString kHelp = QStringLiteral("help");
inline const QString kInfo = QStringLiteral("info");
inline const QString kMore = QStringLiteral("more");
inline const QString kAbout = QStringLiteral("about");
inline const QString kFacebookPage = QStringLiteral("facebookpage");
inline const QString kTwitterPage = QStringLiteral("twitterpage");

}  // namespace tollundra::screens
