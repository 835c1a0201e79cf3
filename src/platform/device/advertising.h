// The advertising service's full-screen ads.
#pragma once

#include <QString>

#include "platform/listeners.h"

namespace tollundra {

class Advertising {
public:
    virtual ~Advertising() = default;

    // Called at the start and at every resume. No ad is shown before the first session.
    virtual void startSession(const QString& appId, const QString& signature) = 0;
    virtual void showInterstitial() = 0;

    Listeners<void()> onShown;
};

Advertising& advertising();

}  // namespace tollundra
