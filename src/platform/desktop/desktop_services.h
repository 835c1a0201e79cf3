// The device services of a desktop.
#pragma once

#include "platform/desktop/browser_social.h"
#include "platform/desktop/desktop_opener.h"
#include "platform/desktop/desktop_photos.h"
#include "platform/desktop/draft_mailer.h"
#include "platform/desktop/house_interstitial.h"
#include "platform/desktop/local_game_network.h"
#include "platform/desktop/polled_push.h"
#include "platform/desktop/screen_saver.h"
#include "platform/device/build_settings.h"
#include "platform/device/device_facts.h"
#include "platform/device/pasteboard.h"
#include "platform/device/services.h"
#include "platform/device/system_events.h"
#include "platform/net/http_client.h"
#include "platform/net/network_transport.h"

namespace tollundra {

class DesktopPasteboard final : public Pasteboard {
public:
    void copy(const QString& text) override;
};

class DesktopServices final : public Services {
public:
    // The device's identity lives in `dataDir`. `player` is the alias to sign in, if any.
    DesktopServices(const QString& dataDir, DeviceFacts facts, BuildSettings settings,
                    const std::optional<QString>& player);

    const DeviceFacts& facts() override { return facts_; }
    const BuildSettings& settings() override { return settings_; }
    HttpClient& http() override { return http_; }
    SystemEvents& events() override { return events_; }
    LocalGameNetwork& gameNetwork() override { return gameNetwork_; }
    PolledPush& push() override { return push_; }
    PhotoLibrary& photoLibrary() override { return photos_; }
    Pasteboard& pasteboard() override { return pasteboard_; }
    MailComposer& mailComposer() override { return mailer_; }
    Twitter& twitter() override { return twitter_; }
    Facebook& facebook() override { return facebook_; }
    ShareSheet& shareSheet() override { return shareSheet_; }
    Opener& opener() override { return opener_; }
    Advertising& advertising() override { return advertising_; }
    IdleTimer& idleTimer() override { return screenSaver_; }

    const NetworkTransport& transport() const { return transport_; }

private:
    DeviceFacts facts_;
    BuildSettings settings_;
    NetworkTransport transport_;
    HttpClient http_{transport_};
    SystemEvents events_;
    LocalGameNetwork gameNetwork_;
    PolledPush push_;
    DesktopPhotos photos_;
    DesktopPasteboard pasteboard_;
    DraftMailer mailer_;
    BrowserTwitter twitter_;
    BrowserFacebook facebook_;
    NoShareSheet shareSheet_;
    DesktopOpener opener_;
    HouseInterstitial advertising_;
    ScreenSaver screenSaver_;
};

}  // namespace tollundra
