// The desktop's push service: it asks the companion server for what is queued under this installation's token, which
// is the device's alone. While the app runs, it keeps the pushes from the notifier of its data folder. A device without
// a token has nothing to ask for.
#pragma once

#include "platform/desktop/push_queue_client.h"
#include "platform/device/push.h"

namespace tollundra {

class PolledPush final : public Push, private Lifetime {
public:
    PolledPush(const QString& dataDir, QString token, QString identifier);

    void registerDevice() override;
    void setBadge(int count) override;

    // Notifications that arrive while the app is away count up the badge.
    void setAway(bool away) { isAway_ = away; }
    Listeners<void(int)> onBadgeChanged;

private:
    void fetch();
    void receive(const HttpReply& reply);

    PushQueueClient queue_;
    bool isPolling_ = false;
    bool isAway_ = false;
    int badge_ = 0;
};

}  // namespace tollundra
