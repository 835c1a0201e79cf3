#include "server/sample/sample.h"

namespace tollundra::server {

QJsonValue Sample::read(const QString& name) const { return readJsonFile(texts, name + ".json"); }

void makeSample(const Context& context, Content& content, const Folder& texts) {
    if (context.db.exists("SELECT 1 FROM users")) return;

    // Waiting for the disk after each of a thousand made-up pictures would take longer than painting them.
    const Folder pictures = context.pictures.unsynced();
    const Folder siteFiles = context.siteFiles.unsynced();
    const Context hasty{context.db, context.content, pictures, siteFiles, context.now};

    Sample sample{hasty, content, texts};
    addSamplePlayers(sample);
    addSampleProfiles(sample);
    addSampleUploads(sample);
    addSampleComments(sample);
    addSampleGameServers(sample);
    addSampleNews(sample);
    linkSampleBanners(sample);
    addSampleVideos(sample);
    addSampleApps(sample);
    addSampleReports(sample);
    addSamplePartner(sample);
}

}  // namespace tollundra::server
