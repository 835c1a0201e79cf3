// The desktop's push service: it asks the companion server for what is queued under this installation's token, which
// is the device's alone: the device's identifier goes along.
#pragma once

#include "platform/device/push.h"
#include "platform/net/http.h"

namespace tollundra {

class PolledPush final : public Push, private Lifetime {
public:
    PolledPush(QString token, QString identifier) : token_(std::move(token)), identifier_(std::move(identifier)) {}

    void registerDevice() override;
    void setBadge(int count) override;

    // Notifications that arrive while the app is away count up the badge.
    void setAway(bool away) { isAway_ = away; }
    Listeners<void(int)> onBadgeChanged;

private:
    void fetch();
    void receive(const HttpReply& reply);

    QString token_;
    QString identifier_;
    bool isPolling_ = false;
    bool isAway_ = false;
    int badge_ = 0;
};

}  // namespace tollundra
