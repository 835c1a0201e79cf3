// Gives the banners somewhere to lead: one that is named like a section opens its best upload.
#include "protocol/constants.h"
#include "protocol/share_code.h"
#include "server/sample/sample.h"

namespace tollundra::server {

void linkSampleBanners(Sample& sample) {
    const Context& context = sample.context;
    QJsonObject banners = context.content.file("banners").toObject();
    QJsonArray rotating = banners["rotating"].toArray();
    for (QJsonValueRef entry : rotating) {
        QJsonObject banner = entry.toObject();
        const QString best = context.db.text(
            "SELECT CAST(id AS TEXT) FROM uploads WHERE lower(category) = ? ORDER BY score DESC, id DESC",
            banner["image"].toString());
        if (!best.isEmpty() && banner["link"].toString() == kUrlScheme) banner["link"] = shareLink(best);
        entry = banner;
    }
    banners["rotating"] = rotating;
    sample.content.replace(context.db, "banners", banners);
}

}  // namespace tollundra::server
