// Channels and videos for a test's server.
#pragma once

#include "support/community.h"

namespace tollundra {

// Gives the community the partner channel "Alpha" (alpha), the other channel "Beta" (beta), the category "Tours" and
// these videos.
void setVideos(Community& community, const QJsonArray& videos);

// "<prefix> 1" to "<prefix> <count>" of a channel, rated, with ids like "alpha1". The first is `age` old, each next one
// an hour older and with one view more.
QJsonArray makeVideos(const Community& community, const QString& channelname, const QString& prefix, int count,
                      std::chrono::seconds age = {});

}  // namespace tollundra
