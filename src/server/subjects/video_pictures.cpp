// The pictures of videos and channels. What the host has not put into the site's folder is painted when it is asked
// for.
#include "scenery/scenery.h"
#include "server/model/videos.h"

namespace tollundra::server {
namespace {

constexpr QSize kThumbnailSize(378, 210);
constexpr QSize kStillSize(960, 540);
constexpr QSize kChannelPictureSize(96, 96);

std::uint32_t seedOf(const QString& name) { return qChecksum(name.toUtf8()); }

// "default.jpg" is the thumbnail; "1.jpg" to "3.jpg" show the same place by day, at sunset and at night.
PicturePainter stillPainter(const Video& video, const QString& name) {
    const qsizetype still = QStringList{"default.jpg", "1.jpg", "2.jpg", "3.jpg"}.indexOf(name);
    if (still < 0) throw Refusal(Status::NotFound, "no such picture");

    scenery::Scene scene{static_cast<scenery::Biome>(video.scene / scenery::kFeatureCount % scenery::kBiomeCount),
                         static_cast<scenery::Feature>(video.scene % scenery::kFeatureCount)};
    if (still > 0) scene.daylight = static_cast<scenery::Daylight>(still - 1);
    const auto paint = scene.feature >= scenery::Feature::House ? scenery::building : scenery::landscape;
    return [paint, seed = seedOf(video.id), size = still > 0 ? kStillSize : kThumbnailSize, scene] {
        return paint(seed, size, scene);
    };
}

// `painter` is asked only when the host has put no file there.
PictureSource ownOrPainted(const Visit& visit, const std::function<PicturePainter()>& painter) {
    if (visit.siteFiles.version(visit.request.path)) return PictureFile{visit.siteFiles, visit.request.path};
    return painter();
}

PictureSource videoPicture(const Visit& visit) {
    return ownOrPainted(visit, [&] {
        return stillPainter(found(findVideo(visit, visit.rest.section('/', 0, 0)), "video"),
                            visit.rest.section('/', 1));
    });
}

PictureSource channelPicture(const Visit& visit) {
    return ownOrPainted(visit, [&]() -> PicturePainter {
        const Channel channel = found(findChannel(visit, visit.rest.section('.', 0, -2)), "channel");
        return [seed = seedOf(channel.channelname)] { return scenery::face(seed).scaled(kChannelPictureSize); };
    });
}

}  // namespace

Subject videoPicturesSubject() {
    return {.routes = {
                {.method = Method::Get, .pattern = "video/vi/*", .picture = videoPicture},
                {.method = Method::Get, .pattern = "video/channels/*", .picture = channelPicture},
            }};
}

}  // namespace tollundra::server
