// The desktop's advertising service: one closable ad of our own, for the paid edition.
#pragma once

#include "platform/device/advertising.h"
#include "platform/display/group.h"

namespace tollundra {

class HouseInterstitial final : public Advertising {
public:
    void startSession(const QString& /*appId*/, const QString& /*signature*/) override { hasSession_ = true; }
    void showInterstitial() override;

private:
    bool hasSession_ = false;
    Scoped<Group> shown_;
};

}  // namespace tollundra
