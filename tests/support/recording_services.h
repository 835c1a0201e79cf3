// Device services that touch nothing outside the test: they note what they were asked, and answer as they were told.
#pragma once

#include <memory>

#include "platform/device/advertising.h"
#include "platform/device/build_settings.h"
#include "platform/device/device_facts.h"
#include "platform/device/game_network.h"
#include "platform/device/mail.h"
#include "platform/device/opener.h"
#include "platform/device/pasteboard.h"
#include "platform/device/photo_library.h"
#include "platform/device/push.h"
#include "platform/device/services.h"
#include "platform/device/social.h"
#include "platform/device/system_events.h"
#include "platform/net/http_client.h"
#include "support/wire.h"

namespace tollundra {

struct RecordingGameNetwork final : GameNetwork {
    std::optional<GamePlayer> player = GamePlayer{"G:1001", "Alex"};
    QMap<QString, int> scores;  // by leaderboard
    int signInsShown = 0;
    QStringList leaderboardsShown;

    void showSignIn() override { ++signInsShown; }
    void submitScore(const QString& board, int score) override { scores[board] = std::max(scores.value(board), score); }
    void showLeaderboard(const QString& board) override { leaderboardsShown << board; }
    std::optional<GamePlayer> localPlayer() const override { return player; }
    std::optional<int> bestScore(const QString& board) const override;
};

// Deliver a notification with `onNotification.notify(...)`.
struct RecordingPush final : Push, Lifetime {
    std::optional<QString> token = "0123456789abcdef0123456789abcdef";  // Empty: the user has refused notifications.
    int registrations = 0;
    std::optional<int> badge;

    void registerDevice() override;
    void setBadge(int count) override { badge = count; }
};

struct RecordingPhotoLibrary final : PhotoLibrary {
    std::optional<QByteArray> nextPick;  // Empty: the user cancels.
    bool canSave = true;
    std::vector<PhotoSource> picks;
    std::vector<QByteArray> saved;

    void pick(Owner owner, PhotoSource source, const File& target, std::function<void(bool)> onDone) override;
    bool save(const File& picture) override;
};

struct RecordingPasteboard final : Pasteboard {
    QString text;

    void copy(const QString& copied) override { text = copied; }
};

struct RecordingMailComposer final : MailComposer {
    std::vector<Mail> drafts;

    void compose(const Mail& mail) override { drafts.push_back(mail); }
};

struct RecordingTwitter final : Twitter {
    std::vector<SocialPost> posts;

    void compose(Owner owner, const SocialPost& post, std::function<void()> onClosed) override;
};

struct RecordingFacebook final : Facebook {
    std::optional<FacebookAccount> account = FacebookAccount{"100", {}};  // Empty: the log-in fails.
    bool isLoggedIn = false;
    std::vector<SocialPost> posts;
    QMap<QString, QJsonObject> published;  // by friend

    void compose(const SocialPost& post) override { posts.push_back(post); }
    void logIn(Owner owner, const QString& appId,
               std::function<void(const std::optional<FacebookAccount>&)> onAccount) override;
    void logOut() override { isLoggedIn = false; }
    void publishTo(Owner owner, const QString& friendId, const QJsonObject& attachment,
                   std::function<void(bool)> onClosed) override;
};

struct RecordingShareSheet final : ShareSheet {
    bool available = false;
    std::vector<SocialPost> posts;

    bool isAvailable() const override { return available; }
    void show(const SocialPost& post, const QRectF&) override { posts.push_back(post); }
};

struct RecordingOpener final : Opener {
    QStringList handledSchemes{"http", "https", "mailto", "tollundra"};
    QStringList opened;

    bool open(const QString& address) override;
};

struct RecordingAdvertising final : Advertising {
    int sessions = 0;
    int interstitials = 0;

    void startSession(const QString&, const QString&) override { ++sessions; }
    void showInterstitial() override;
};

// The shipped settings, for a site of the test's choice.
BuildSettings testSettings(const QString& site = "http://site.test/", Edition edition = Edition::Pro,
                           bool isAndroid = false);

// Everything in it may be changed before the code under test reads it.
struct Recorded {
    DeviceFacts facts{.identifier = "00112233445566778899aabbccddeeff"};
    BuildSettings settings = testSettings();
    Wire wire;
    SystemEvents events;
    RecordingGameNetwork gameNetwork;
    RecordingPush push;
    std::unique_ptr<Push> pushInstead;  // When set, the app's push service in place of the recording one.
    RecordingPhotoLibrary photoLibrary;
    RecordingPasteboard pasteboard;
    RecordingMailComposer mailComposer;
    RecordingTwitter twitter;
    RecordingFacebook facebook;
    RecordingShareSheet shareSheet;
    RecordingOpener opener;
    RecordingAdvertising advertising;
};

// Those of the current platform, which must have been made with makeRecordingServices().
Recorded& recorded();
inline Wire& wire() { return recorded().wire; }

}  // namespace tollundra
