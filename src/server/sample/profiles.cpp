// The sample's profile pictures, and a few flagged players for the moderators' list.
#include <QThreadPool>

#include "protocol/pictures.h"
#include "scenery/scenery.h"
#include "server/model/profile_pictures.h"
#include "server/sample/sample.h"
#include "server/storage/images.h"

namespace tollundra::server {
namespace {

constexpr std::array kFlagNotices{"Posted the same seed three times in one day. Asked to stop.",
                                  "Advertises a server in the comments of other people's uploads.", ""};

// One of every biome, painted on every core.
std::vector<QByteArray> paintViews() {
    // Sized before the painters start: each task writes only to its own element, which needs no
    // lock as long as the vector never grows.
    std::vector<QByteArray> views(scenery::kBiomeCount);
    QThreadPool painters;
    for (int index = 0; index < scenery::kBiomeCount; ++index) {
        // The index is captured by value, since the loop moves on before the task may run; the
        // view is a reference to the element to fill.
        painters.start([&view = views[index], index] {
            const scenery::Scene scene{.biome = static_cast<scenery::Biome>(index)};
            const QImage image = scenery::landscape(index + 70, kProfilePictureRes, scene);
            view = encodeImage(image.convertToFormat(QImage::Format_RGB32));
        });
    }
    // The tasks hold references into `views`, so all must be done before it is returned.
    painters.waitForDone();
    return views;
}

}  // namespace

void addSampleProfiles(Sample& sample) {
    const std::vector<QByteArray> views = paintViews();
    for (size_t index = 0; index < sample.players.size(); ++index) {
        // Players 4, 9, 14 and so on go without a picture. The others share the views, starting
        // over when these run out.
        const bool hasPicture = index % 5 != 4;
        if (!hasPicture) continue;
        storeProfilePicture(sample.context, sample.players[index], views[index % views.size()]);
        approveProfilePicture(sample.context, sample.players[index]);
    }

    // Counts from the end, so the least known players are flagged, one per notice. There must be
    // at least as many players as notices.
    auto player = sample.players.rbegin();
    for (const QString notice : kFlagNotices) {
        sample.context.db.run(
            "UPDATE users SET flagged = 1, flag_notice = ?, nickname_when_flagged = nickname WHERE id = ?", notice,
            player++->id);
    }
}

}  // namespace tollundra::server
