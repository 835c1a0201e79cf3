// The server actions of the profile screen.
#pragma once

#include <variant>

#include "core/network/request.h"
#include "core/records/listed_user.h"
#include "core/records/pm_session.h"
#include "platform/files.h"

namespace tollundra::users {

enum class Ban { None, Regular, Ghost };

// The server tells some counts only to their owner.
struct ProfileStats {
    using Count = std::optional<qint64>;

    Count followers;
    Count following;
    Count notifications;
    Count favorites;
    Count uploads;
    Count highscores;
    std::optional<double> status;  // Seconds since the last activity.
    QString usertag;
    FollowState isFollowing = FollowState::Unknown;
    Ban bn = Ban::None;
};

struct ProfilePicture {
    QString pictureid;  // Safe in a file name.
    QString address;
    bool isPending = false;
};

enum class PictureReport { Made, Withdrawn, Unknown };

enum class PmRefusal { NotFollowing, NotLatestVersion };
using PmPermission = std::variant<PmSession, PmRefusal>;

namespace api {

void get_profile_stats(const Owner& owner, const QString& udid, OnReply<ProfileStats> done);
void check_if_following(const Owner& owner, const QString& udid, OnReply<PmPermission> done, OnFailure failed);

// Gives nothing for a user without a picture, and for one whose id or date is not fit for an address. A reply that
// does not say whether there is a picture is passed over.
void getProfilePicture(const Owner& owner, const QString& udid,
                       std::function<void(const std::optional<ProfilePicture>&)> done);
void uploadProfilePicture(const Owner& owner, const File& jpeg, std::function<void(bool succeeded)> done);
void deleteprofilepicture(const Owner& owner, std::function<void()> done);
void reportProfilePicture(const Owner& owner, const QString& pictureid, OnReply<PictureReport> done);

// Each tells whether the thing is flagged, or reported, now.
void check_if_user_flagged(const Owner& owner, const QString& udid, OnReply<bool> done);
void reportUsertag(const Owner& owner, const QString& udid, OnReply<bool> done, OnFailure failed);
void reportBios(const Owner& owner, const QString& udid, OnReply<bool> done, OnFailure failed);

void report_linked_account(const Owner& owner, const QString& udid, const QString& kind, const QString& name,
                           std::function<void()> done);

}  // namespace api
}  // namespace tollundra::users
