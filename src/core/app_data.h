// The user's settings and the little state that outlasts a restart. Change appdata(), then call updateAppData().
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace tollundra {

enum class CommentsSort { TopRated, Newest };

// As it is stored and sent: "Top rated" or "Newest".
QString nameOf(CommentsSort sort);

// Points in time are Unix seconds.
struct AppData {
    // The user of the server's test mode.
    struct TestUser {
        bool active = false;
        QString nickname;
    };

    struct Downvote {
        qint64 time = 0;
        qint64 commentid = 0;
    };

    // The id of the last announcement handled, stored as a number; "" while none has been handled, and text where
    // an earlier version stored it. Read it through lastAnnouncementHandled().
    std::variant<QString, qint64> alerts;
    QString hasRated = "f20 false 1";  // The rate prompt's threshold and count, or "true".
    std::set<QString> tutorials;       // The one-time hints already shown.
    TestUser f_userinfo;
    // A built-in picture's number (0 for another one at every start), or a file's name in the documents folder.
    std::variant<int, QString> background = 0;
    std::optional<QString> defaultPlatform;
    CommentsSort commentsSort = CommentsSort::TopRated;
    QMap<QString, QString> featuredBadge;  // By platform, the time stamp of the newest featured upload seen.
    qint64 last_notif = 0;                 // The id of the newest notification seen.

    qint64 last_comment = 0;
    std::vector<qint64> last_report;
    std::vector<qint64> last_uploads;
    std::vector<Downvote> last_downvote;

    QJsonObject stored;  // The file as it was read, so that keys this version does not know survive.

    // The id in `alerts`, in whichever form it is stored; none while no announcement has been handled.
    std::optional<qint64> lastAnnouncementHandled() const;
};

AppData& appdata();

namespace creator {

// Loads appdata() from its file, which is created or completed with the defaults. One that cannot be read is set aside.
void makeAppData();

// What the file holds now; empty when it is missing or does not decode.
std::optional<AppData> readAppData();

// Rewrites the file from appdata(), and tells whether it could. If not, the old file stands, the app goes on from
// memory and the user is told, once until a write succeeds again.
bool updateAppData();

}  // namespace creator
}  // namespace tollundra
