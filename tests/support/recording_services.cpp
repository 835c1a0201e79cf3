/*
 * Backs a platform's device services with plain data that a test can set and read. The platform
 * gets one RecordingServices, and recorded() finds its way back from the current services to the
 * Recorded inside it, so the test and the code under test share the same objects. Requests are
 * noted when they are made, while answers that take a callback are handed to after() with a wait
 * of 0 ms instead of being called directly.
 */
#include "support/recording_services.h"

#include "platform/device/idle_timer.h"
#include "platform/net/address.h"
#include "platform/time/timers.h"
#include "support/make_recording_services.h"

namespace tollundra {
namespace {

// The handle is not null, so callers can test and keep it, but letting it go has no effect.
class IdleTimerWithoutScreen final : public IdleTimer {
    std::shared_ptr<void> keepAwake() override { return std::make_shared<bool>(); }
};

class RecordingServices final : public Services {
public:
    Recorded& parts() { return parts_; }

    const DeviceFacts& facts() override { return parts_.facts; }
    const BuildSettings& settings() override { return parts_.settings; }
    HttpClient& http() override { return http_; }
    SystemEvents& events() override { return parts_.events; }
    GameNetwork& gameNetwork() override { return parts_.gameNetwork; }
    // Chosen anew at each call, so a test can set pushInstead after the platform is made; a
    // reference taken earlier still names the earlier service.
    Push& push() override { return parts_.pushInstead ? *parts_.pushInstead : parts_.push; }
    PhotoLibrary& photoLibrary() override { return parts_.photoLibrary; }
    Pasteboard& pasteboard() override { return parts_.pasteboard; }
    MailComposer& mailComposer() override { return parts_.mailComposer; }
    Twitter& twitter() override { return parts_.twitter; }
    Facebook& facebook() override { return parts_.facebook; }
    ShareSheet& shareSheet() override { return parts_.shareSheet; }
    Opener& opener() override { return parts_.opener; }
    Advertising& advertising() override { return parts_.advertising; }
    IdleTimer& idleTimer() override { return idleTimer_; }

private:
    Recorded parts_;
    IdleTimerWithoutScreen idleTimer_;
    // Refers to the wire inside parts_, so parts_ must stay declared above it: members are built
    // in order of declaration and destroyed in reverse.
    HttpClient http_{parts_.wire};
};

}  // namespace

std::unique_ptr<Services> makeRecordingServices() { return std::make_unique<RecordingServices>(); }

// Throws std::bad_cast when the current services are of another class.
Recorded& recorded() { return dynamic_cast<RecordingServices&>(services()).parts(); }

BuildSettings testSettings(const QString& site, Edition edition, bool isAndroid) {
    SettingValues values(edition, isAndroid);
    values.set("site", site);
    return BuildSettings(std::move(values));
}

// A board without a score gives nothing, which keeps it apart from a board whose best score is 0.
std::optional<int> RecordingGameNetwork::bestScore(const QString& board) const {
    return scores.contains(board) ? std::optional(scores[board]) : std::nullopt;
}

// Counts the attempt even when there is no token to report. The token is copied now, so changing
// it afterwards does not alter this answer.
void RecordingPush::registerDevice() {
    ++registrations;
    if (token) after(*this, 0ms, [this, given = *token] { onToken.notify(given); });
}

// The file is written during this call and only the outcome comes later. nextPick stays set, so
// the next pick yields the same bytes; when it is empty, target is left alone and the outcome is
// false.
void RecordingPhotoLibrary::pick(Owner owner, PhotoSource source, const File& target,
                                 std::function<void(bool)> onDone) {
    picks.push_back(source);
    after(std::move(owner), 0ms, std::bind_front(std::move(onDone), nextPick && target.write(*nextPick)));
}

bool RecordingPhotoLibrary::save(const File& picture) {
    const auto bytes = canSave ? picture.read() : std::nullopt;
    if (bytes) saved.push_back(*bytes);
    return bytes.has_value();
}

void RecordingTwitter::compose(Owner owner, const SocialPost& post, std::function<void()> onClosed) {
    posts.push_back(post);
    after(std::move(owner), 0ms, std::move(onClosed));
}

// isLoggedIn changes before the callback runs, and a failed log-in also clears an earlier
// successful one.
void RecordingFacebook::logIn(Owner owner, const QString&,
                              std::function<void(const std::optional<FacebookAccount>&)> onAccount) {
    isLoggedIn = account.has_value();
    after(std::move(owner), 0ms, std::bind_front(std::move(onAccount), account));
}

void RecordingFacebook::publishTo(Owner owner, const QString& friendId, const QJsonObject& attachment,
                                  std::function<void(bool)> onClosed) {
    published[friendId] = attachment;
    after(std::move(owner), 0ms, std::bind_front(std::move(onClosed), true));
}

// An address with an unhandled scheme is refused and leaves no trace in opened.
bool RecordingOpener::open(const QString& address) {
    if (!handledSchemes.contains(schemeOf(address))) return false;
    opened << address;
    return true;
}

// Counted first, so a handler of onShown already sees the new number.
void RecordingAdvertising::showInterstitial() {
    ++interstitials;
    onShown.notify();
}

}  // namespace tollundra
