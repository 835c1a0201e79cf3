#include "platform/desktop/polled_push.h"

#include "platform/device/build_settings.h"
#include "platform/time/timers.h"
#include "protocol/constants.h"
#include "protocol/escaping.h"
#include "protocol/json.h"

namespace tollundra {
namespace {

constexpr Millis kPollInterval = 2s;
constexpr Millis kPauseAfterFailure = 15s;

std::optional<PushNotification> parseNotification(const QJsonObject& object) {
    const auto alert = json::optionalText(object["alert"]);
    if (!alert) return std::nullopt;
    const QJsonObject custom = object["custom"].toObject();
    return PushNotification{*alert, custom.isEmpty() ? std::nullopt : std::optional(custom)};
}

}  // namespace

void PolledPush::registerDevice() {
    after(*this, 0ms, [this] { onToken.notify(token_); });
    if (!std::exchange(isPolling_, true)) after(*this, kPollInterval, [this] { fetch(); });
}

void PolledPush::setBadge(int count) {
    badge_ = count;
    onBadgeChanged.notify(count);
}

void PolledPush::fetch() {
    const HttpRequest request{
        .url = buildSettings().site + kPushFetchPath,
        .method = HttpMethod::Post,
        .body = encodeFormFields({{"token", token_.toUtf8()}, {"identifier", identifier_.toUtf8()}})};
    sendRequest(*this, request, [this](const HttpReply& reply) { receive(reply); });
}

void PolledPush::receive(const HttpReply& reply) {
    const auto queued = reply.isOk() ? json::parseArray(reply.body) : std::nullopt;
    after(*this, queued ? kPollInterval : kPauseAfterFailure, [this] { fetch(); });
    for (const auto& notification : json::list(queued.value_or(QJsonArray()), parseNotification)) {
        if (isAway_) setBadge(badge_ + 1);
        onNotification.notify(notification);
    }
}

}  // namespace tollundra
