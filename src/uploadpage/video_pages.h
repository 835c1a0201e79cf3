// The video service's pages about a video and its channel.
#pragma once

#include "core/records/video_record.h"

namespace tollundra::uploadpage {

class UploadPage;

QString playerAddress(const VideoRecord& video);

// Both lie over the page of a video.
void showChannelPage(const UploadPage& page);
void showSubscriptionPage(const UploadPage& page);

}  // namespace tollundra::uploadpage
