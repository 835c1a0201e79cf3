#include "platform/desktop/polled_push.h"

#include "platform/device/build_settings.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

constexpr Millis kPollInterval = 2s;
constexpr Millis kPauseAfterFailure = 15s;

}  // namespace

// Takes the pushes at once where it can, so that the notifier shows none while the window is open.
PolledPush::PolledPush(const QString& dataDir, QString token, QString identifier)
    : queue_(dataDir, std::move(token), std::move(identifier)) {
    (void)queue_.takeTurn();
}

void PolledPush::registerDevice() {
    if (queue_.token().isEmpty()) return;
    after(*this, 0ms, [this] { onToken.notify(queue_.token()); });
    if (!std::exchange(isPolling_, true)) after(*this, kPollInterval, [this] { fetch(); });
}

void PolledPush::setBadge(int count) {
    badge_ = count;
    onBadgeChanged.notify(count);
}

// The notifier may be showing what it has just fetched.
void PolledPush::fetch() {
    if (!queue_.takeTurn()) {
        after(*this, kPollInterval, [this] { fetch(); });
        return;
    }
    sendRequest(*this, queue_.fetchRequest(buildSettings().site), [this](const HttpReply& reply) { receive(reply); });
}

void PolledPush::receive(const HttpReply& reply) {
    const auto fetched = queue_.receive(reply);
    after(*this, fetched ? kPollInterval : kPauseAfterFailure, [this] { fetch(); });
    for (const FetchedPush& push : fetched.value_or(std::vector<FetchedPush>())) {
        if (isAway_) setBadge(badge_ + 1);
        onNotification.notify(push.notification);
        queue_.handled(push.id);
    }
}

}  // namespace tollundra
