/*
 * Builds the addresses of a video's player and of its channel's pages, and opens the latter in a
 * web overlay titled with the uploader's name.
 */
#include "uploadpage/video_pages.h"

#include "core/text/cuts.h"
#include "framework/web_overlay.h"
#include "platform/device/build_settings.h"
#include "protocol/escaping.h"
#include "uploadpage/upload_page.h"

namespace tollundra::uploadpage {
namespace {

// `path` has a %1 for the channel.
void showOver(const UploadPage& page, const QString& path) {
    // Dereferenced unchecked, so the page must be that of a video.
    const VideoRecord& video = *page.record().video;
    // The limit counts bytes: a name of 16 goes in whole, one of 17 is cut.
    const QString title = byteCount(video.uploader) > 16 ? cutToBytes(video.uploader, 13, "...") : video.uploader;
    page.list().scrollToY(0, 200ms);
    showWebOverlay(title, buildSettings().videoSiteRoot + path.arg(urlEscape(video.channelname)));
}

}  // namespace

QString playerAddress(const VideoRecord& video) {
    return buildSettings().videoSiteRoot + "embed/" + urlEscape(video.id) + "?rel=0&playsinline=1&autoplay=1";
}

void showChannelPage(const UploadPage& page) { showOver(page, "user/%1/videos"); }

void showSubscriptionPage(const UploadPage& page) { showOver(page, "subscription_center?add_user=%1"); }

}  // namespace tollundra::uploadpage
