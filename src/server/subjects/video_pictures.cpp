// The pictures of videos and channels. What the host has not put into the site's folder is painted when it is asked
// for.
#include "scenery/scenery.h"
#include "server/model/videos.h"
#include "server/storage/images.h"

namespace tollundra::server {
namespace {

constexpr QSize kThumbnailSize(378, 210);
constexpr QSize kStillSize(960, 540);
constexpr QSize kChannelPictureSize(96, 96);

std::uint32_t seedOf(const QString& name) { return qChecksum(name.toUtf8()); }

// "default.jpg" is the thumbnail; "1.jpg" to "3.jpg" show the same place by day, at sunset and at night.
QImage paintStill(const Video& video, const QString& name) {
    const qsizetype still = QStringList{"default.jpg", "1.jpg", "2.jpg", "3.jpg"}.indexOf(name);
    if (still < 0) throw Refusal(Status::NotFound, "no such picture");

    scenery::Scene scene{static_cast<scenery::Biome>(video.scene / scenery::kFeatureCount % scenery::kBiomeCount),
                         static_cast<scenery::Feature>(video.scene % scenery::kFeatureCount)};
    if (still > 0) scene.daylight = static_cast<scenery::Daylight>(still - 1);
    const auto paint = scene.feature >= scenery::Feature::House ? scenery::building : scenery::landscape;
    return paint(seedOf(video.id), still > 0 ? kStillSize : kThumbnailSize, scene);
}

Reply ownOrPainted(const Visit& visit, const std::function<QImage()>& paint) {
    if (auto own = visit.siteFiles.read(visit.request.path)) return Reply::file(std::move(*own));
    return Reply::file(encodeImage(paint().convertToFormat(QImage::Format_RGB32)));
}

Reply videoPicture(const Visit& visit) {
    return ownOrPainted(visit, [&] {
        return paintStill(found(findVideo(visit, visit.rest.section('/', 0, 0)), "video"), visit.rest.section('/', 1));
    });
}

Reply channelPicture(const Visit& visit) {
    return ownOrPainted(visit, [&] {
        const Channel channel = found(findChannel(visit, visit.rest.section('.', 0, -2)), "channel");
        return scenery::face(seedOf(channel.channelname)).scaled(kChannelPictureSize);
    });
}

}  // namespace

Subject videoPicturesSubject() {
    return {.routes = {
                {Method::Get, "video/vi/*", videoPicture},
                {Method::Get, "video/channels/*", channelPicture},
            }};
}

}  // namespace tollundra::server
