// The sample community: made-up players and what they posted, made through the same code that serves requests.
#pragma once

#include <QRandomGenerator>

#include "server/model/uploads.h"

namespace tollundra::server {

// What the steps share. The dice are seeded, so every sample comes out the same.
struct Sample {
    // The file `name`.json among the sample's texts.
    QJsonValue read(const QString& name) const;

    // Both ends included.
    int between(int least, int most) { return dice.bounded(least, most + 1); }
    bool chance(int percent) { return dice.bounded(100) < percent; }
    auto pick(const auto& choices) { return choices[dice.bounded(static_cast<int>(choices.size()))]; }

    const Context& context;
    // The host's files, which the sample fills in.
    Content& content;
    Folder texts;
    QRandomGenerator dice{2015};
    // The best known first. The first two are the moderators.
    std::vector<User> players;
    // Players who only follow, play and stay online.
    std::vector<User> lurkers;
    // Oldest first.
    std::vector<Upload> uploads;
};

// Does nothing once the community has a player. Only before serving begins, since it replaces `content`'s files.
void makeSample(const Context& context, Content& content, const Folder& texts);

// The steps, in their order, one to a file.
void addSamplePlayers(Sample& sample);
void addSampleProfiles(Sample& sample);
void addSampleUploads(Sample& sample);
void addSampleComments(Sample& sample);
void addSampleGameServers(Sample& sample);
void addSampleNews(Sample& sample);
void linkSampleBanners(Sample& sample);
void addSampleVideos(Sample& sample);
void addSampleApps(Sample& sample);
void addSampleReports(Sample& sample);
void addSamplePartner(Sample& sample);

}  // namespace tollundra::server
