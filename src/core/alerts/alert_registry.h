// The registry behind alerts.h.
#pragma once

#include <map>

#include "core/alerts/alerts.h"
#include "core/display/touch_blocker.h"

namespace tollundra {

// Owns the alerts from show() until their listeners have been told.
class AlertRegistry : private Lifetime {
public:
    AlertId show(Alert alert, Callback<void(AlertEvent)> listener);
    void cancel(const QString& key);

private:
    // Its lifetime is the alert's: erasing the record ends the pending open and lets an AlertId
    // see that its alert has gone.
    struct Record : Lifetime {
        Alert alert;
        Callback<void(AlertEvent)> listener;
        TouchBlocker whileHeldBack;
        AlertHandle native;
    };

    // The key must be in `openAlerts_`; the same holds for cancel() and finish().
    void open(const QString& key);
    void finish(const QString& key, AlertEvent event);

    std::map<QString, Record> openAlerts_;
    bool hold_ = false;
};

}  // namespace tollundra
