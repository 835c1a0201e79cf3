// The desktop's push service: it asks the companion server for what is queued under this installation's token.
#pragma once

#include "platform/device/push.h"
#include "platform/net/http.h"

namespace tollundra {

class PolledPush final : public Push, private Lifetime {
public:
    explicit PolledPush(QString token) : token_(std::move(token)) {}

    void registerDevice() override;
    void setBadge(int count) override;

    // Notifications that arrive while the app is away count up the badge.
    void setAway(bool away) { isAway_ = away; }
    Listeners<void(int)> onBadgeChanged;

private:
    void fetch();
    void receive(const HttpReply& reply);

    QString token_;
    bool isPolling_ = false;
    bool isAway_ = false;
    int badge_ = 0;
};

}  // namespace tollundra
