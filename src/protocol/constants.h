// The values that app and server must agree on.
#pragma once

namespace tollundra {

inline constexpr int kBuildNumber = 802;

// Below the site root: the script that answers every action, the announcement script and the push queue.
inline constexpr char kScriptPath[] = "api/802/";
inline constexpr char kAnnouncementPath[] = "alert/alert.php";
inline constexpr char kPushFetchPath[] = "push/fetch";

// Below the site root: where pictures are sent, and the proxy that resizes them.
inline constexpr char kUploadImagePath[] = "upload/image";
inline constexpr char kProfilePicturePath[] = "upload/profilepicture";
inline constexpr char kResizeProxyPath[] = "resize";

// Below the site root: where profile pictures are served from.
inline constexpr char kProfilePicturesFolder[] = "tollundra/profilepictures/";

// The longest reminder that a moderator may leave with a flag.
inline constexpr int kFlagNoticeBytes = 200;

// The request key under which a `udid` travels.
inline constexpr char kPlayerKey[] = "player";

// The player id that everyone shares while the server is in test mode.
inline constexpr char kTestPlayerId[] = "testing";

inline constexpr char kUrlScheme[] = "tollundra://";

}  // namespace tollundra
