// The channels and videos with which the server stands in for the video service: the host's channels.json and
// videos.json.
#pragma once

#include <QDateTime>

#include "server/dispatch/subject.h"

namespace tollundra::server {

struct Channel {
    QString channelname;
    QString name;
    QString about;
    QString thumbnailurl;
};

struct Video {
    QString id;
    QString channelname;
    // The label of a category, or "".
    QString category;
    QString title;
    QString description;
    QDateTime published;
    int seconds = 0;
    qint64 views = 0;
    qint64 favorites = 0;
    double rating = 0;
    qint64 raters = 0;
    // Picks the landscape that is painted for a video without pictures.
    int scene = 0;
};

std::optional<Channel> findChannel(const Serving& serving, const QString& channelname);
// Counted from 1.
std::optional<QString> findVideoCategory(const Context& context, int position);

// Newest first.
std::vector<Video> allVideos(const Context& context);
std::optional<Video> findVideo(const Context& context, const QString& id);

// The address of a page or picture of the service: videoAddress(visit, "embed", id).
QString videoAddress(const Serving& serving, const QString& folder, const QString& name);

}  // namespace tollundra::server
