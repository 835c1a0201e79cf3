// A video, as the video list shows it and the upload page opens it.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/page_table.h"

namespace tollundra {

struct VideoRecord {
    QString id;
    QString title;
    QString description;
    QString category = "Videos";
    QString platform = "All";

    QDateTime published;
    QString date;          // YYYY-MM-DD
    QString time_elapsed;  // Its age, in words.
    int duration = 0;      // in seconds

    QString yturl;  // the player
    QString murl;   // the page for phones
    QString thumbnail;

    qint64 views = 0;
    qint64 favorites = 0;
    double rating = 0;  // 0 to 5
    qint64 raters = 0;

    QString uploader;                            // The channel's name as it is shown,
    QString channelname;                         // and as the video service knows it.
    std::optional<QString> channelthumbnailurl;  // Empty when the service has to be asked for it.
    std::optional<int> channelnr;                // The channel's place in its list.

    qint64 sortByValue = 0;
};

// The video list's own page derives from this one.
using VideoPage = RecordPage<VideoRecord>;

}  // namespace tollundra
