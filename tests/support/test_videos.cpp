/*
 * Builds the JSON that a community serves as its "channels" and "videos" host files. makeVideos()
 * only returns an array, which the test passes on to setVideos(), alone or joined with others.
 * Videos refer to their channel by the lower-case channelname and to their category by its label.
 */
#include "support/test_videos.h"

#include <QDateTime>

namespace tollundra {

void setVideos(Community& community, const QJsonArray& videos) {
    // "Alpha" becomes the channelname "alpha" with the picture <site>video/channels/alpha.jpg;
    // <site> is stored literally.
    const auto list = [](const QString& name) {
        return QJsonArray{QJsonObject{{"name", name},
                                      {"channelname", name.toLower()},
                                      {"thumbnailurl", "<site>video/channels/" + name.toLower() + ".jpg"}}};
    };
    // makeVideos() puts its videos in "Tours", so the two labels must change together.
    const QJsonArray categories{QJsonObject{{"label", "Tours"}, {"by", "Everybody"}}};
    community.setHostFile(
        "channels", QJsonObject{{"partners", list("Alpha")}, {"others", list("Beta")}, {"categories", categories}});
    community.setHostFile("videos", videos);
}

QJsonArray makeVideos(const Community& community, const QString& channelname, const QString& prefix, int count,
                      std::chrono::seconds age) {
    QJsonArray videos;
    // Counted back from the community's clock, not the machine's, so ages hold when the two
    // differ.
    QDateTime time = QDateTime::fromSecsSinceEpoch(community.now() - age.count(), Qt::UTC);
    // With an age of two hours and a count of 3, the videos are 2, 3 and 4 hours old and have 1, 2
    // and 3 views.
    for (int number = 1; number <= count; ++number, time = time.addSecs(-3600)) {
        videos.append(QJsonObject{{"id", channelname + QString::number(number)},
                                  {"channelname", channelname},
                                  {"category", "Tours"},
                                  {"title", QString("%1 %2").arg(prefix).arg(number)},
                                  {"published", time.toString(Qt::ISODate)},
                                  {"views", number},
                                  {"rating", 3.2},
                                  {"raters", 7}});
    }
    return videos;
}

}  // namespace tollundra
