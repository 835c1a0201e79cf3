/*
 * Asks the server which pictures to show, then fetches and shows either one fixed picture or a
 * random one every period. The path runs from rotate() through fetch() and replace() to show().
 * The request, the timer, the downloads and the fade-out belong to running_, so resetting it stops
 * the whole chain.
 */
#include "framework/bars/banner.h"

#include "core/app_events.h"
#include "core/display/spinner.h"
#include "core/edition.h"
#include "core/globals.h"
#include "platform/device/opener.h"
#include "platform/display/shapes.h"
#include "platform/net/http.h"
#include "platform/random.h"
#include "platform/time/timers.h"
#include "platform/time/tween.h"
#include "protocol/escaping.h"

namespace tollundra {
namespace {

constexpr Millis kRotationPeriod = 14s;

}  // namespace

Banner::Banner() {
    add<Rect>(screenWidth(), globals().bannerHeight, gray(160));
    spinner_ = creator::makeSprite(*this, screenWidth() / 2, 25);

    creator::listenOnce(*this, kClearLocalTimersAndListeners, [this] { running_.reset(); });
    api::check_banner_images(running_, [this](const api::BannerImages& images) {
        // The fixed picture needs no timer and no time in its address.
        if (images.constantLink) return fetch("constant", {}, *images.constantLink);
        rotating_ = images.rotating;
        // Without pictures the grey strip and its spinner stay. rotate() relies on the list not
        // being empty.
        if (rotating_.empty()) return;
        every(running_, kRotationPeriod, [this] { rotate(); });
        // Shows the first picture without waiting for a period to pass.
        rotate();
    });
}

void Banner::rotate() {
    const api::BannerImage& next = rotating_[randomBetween(0, static_cast<int>(rotating_.size()) - 1)];
    fetch(next.name, "?time=" + QString::number(unixTime()), next.link);
}

void Banner::fetch(const QString& name, const QString& query, const QString& link) {
    const File picture = File::temporary("banner-" + name + ".png");
    // The file is named after the picture alone, so one fetched earlier is shown again without a
    // download.
    if (isPicture(picture)) return replace(picture, link);
    download(running_, creator::getSite() + "banners/imgs/" + urlEscape(name) + ".png" + query, picture,
             [=, this](bool) {
                 // Judges by the file itself, not by the reported result. If it is no picture, the
                 // present one stays.
                 if (isPicture(picture)) replace(picture, link);
             });
}

void Banner::replace(const File& picture, const QString& link) {
    if (!shown_) return show(picture, link);
    // The new picture is added only after the old one has faded out. The lambda copies both
    // arguments, since the references may be gone by then.
    tweenTo(*shown_, {.time = 500ms, .alpha = 0}, {running_, [=, this] { show(picture, link); }});
}

void Banner::show(const File& picture, const QString& link) {
    // Only the first picture finds the spinner still there.
    dispose(spinner_);
    dispose(shown_);
    shown_ = add<Image>(At::topLeft(0, 0), picture, screenWidth(), globals().bannerHeight);
    tweenFrom(*shown_, {.time = 800ms, .alpha = 0});
    shown_->onTouch(*this, [link](const Touch& touch) {
        // Counts a tap when the finger lifts, so one tap is reported and opened once.
        if (touch.phase == TouchPhase::Ended) {
            api::tapped_ad();
            openAddress(link);
        }
        return true;
    });
}

}  // namespace tollundra
