// Reading the video service's data feeds.
#pragma once

#include <QJsonObject>

#include "core/records/video_record.h"

namespace tollundra::assembleVideo {

// The JSON inside a reply that was asked for with "alt=json-in-script".
std::optional<QJsonObject> convert(const QByteArray& reply);

// What an entry says of its video. Empty without a video id or a publication time.
std::optional<VideoRecord> parseEntry(const QJsonObject& entry);

// A page with the video of a one-video feed, or with none.
VideoPage assemble(const QByteArray& reply);

// "5 minutes ago", "Yesterday".
QString ageText(qint64 seconds);

}  // namespace tollundra::assembleVideo
