// One upload, and the pages of them that the server's lists are made of.
#pragma once

#include <QStringList>

#include "core/page_table.h"
#include "core/records/user_summary.h"

namespace tollundra {

using UploadId = qint64;

enum class UploadStatus { Approved, Featured, Pending, Deleted, Reported };

// As the server spells it.
QString nameOf(UploadStatus status);

struct UploadRecord {
    UploadId id = 0;
    QString date;        // Begins with YYYY-MM-DD.
    QString seed;        // The title: the seed itself, a server's address or a subject.
    QString header;      // The one-line description.
    QString directions;  // The full one.

    QString category;
    QString platform;
    QString version;
    QString worldType;
    int port = 0;  // a game server's

    QString udid;  // These four describe the uploader.
    QString user;
    QString avatar;
    QString bios;

    QString filename;  // The base name of its pictures on the site.
    int pictures = 1;
    QStringList videos;  // addresses of video pages

    int votes = 0;
    int stars = 0;  // The sum of all ratings.
    int views = 0;
    int favorited = 0;
    int skinApplied = 0;

    UploadStatus status = UploadStatus::Approved;
    bool sticky = false;
    bool userStickied = false;  // The uploader has put it at the top of their own list.
    bool isSponsored = false;
    bool reported = false;
    bool flagged = false;
    QString notice;  // Why a moderator flagged it.

    std::optional<qint64> commentid;  // The comment that the upload page is to show.
    int imageInView = 0;              // The picture that its slideshow in a list shows, counted from 0.
    bool animSlideView = true;        // That slideshow has yet to fade in.

    UserSummary uploader() const { return {.udid = udid, .nickname = user, .avatar = avatar, .bios = bios}; }
    // The average rating in half stars: 0, 0.5 ... 5.
    double halfStarAverage() const;
};

struct ListPage : RecordPage<UploadRecord> {
    std::shared_ptr<UploadRecord> upotd;  // The What's hot upload, on the first page of some lists.
};

// Empty without an id.
std::optional<UploadRecord> parseUploadRecord(const QJsonObject& object);
// Empty without a list of uploads.
std::optional<ListPage> parseListPage(const QJsonObject& object);

}  // namespace tollundra
