/*
 * Keeps one record for each alert that is open or waiting, under a key made from its title. show()
 * adds the record, open() hands it to the native alert, and finish() removes it and tells the
 * listener. A cancel sets `hold_` for 400 ms, during which new alerts wait.
 */
#include "core/alerts/alert_registry.h"

#include "platform/time/timers.h"

namespace tollundra {
namespace {

constexpr Millis kHoldTime = 400ms;

}  // namespace

AlertId AlertRegistry::show(Alert alert, Callback<void(AlertEvent)> listener) {
    // "Not Now" gives "notnow"; a second alert of that title with another message gets "1notnow".
    QString key = alert.title.toLower().remove(' ');
    if (const auto same = openAlerts_.find(key);
        same != openAlerts_.end() && same->second.alert.message == alert.message) {
        return {key, same->second};
    }
    while (openAlerts_.contains(key)) key.prepend('1');

    Record& record = openAlerts_[key];
    record.alert = std::move(alert);
    record.listener = std::move(listener);
    if (hold_) {
        record.whileHeldBack = creator::makePreventTouch();
        // Owned by the record, so cancelling a waiting alert also drops this timer. An alert shown
        // 100 ms after a cancel opens 400 ms later, at 500 ms.
        after(record, kHoldTime, [this, key] { open(key); });
    } else {
        open(key);
    }
    return {key, record};
}

void AlertRegistry::cancel(const QString& key) {
    // Set before the listener can run, so an alert shown from it waits too.
    hold_ = true;
    after(*this, kHoldTime, [this] { hold_ = false; });

    const AlertHandle native = openAlerts_.at(key).native;
    if (native.isOpen()) {
        native.cancel();
    } else {
        finish(key, {.action = AlertEvent::Action::Cancelled});
    }
}

void AlertRegistry::open(const QString& key) {
    Record& record = openAlerts_.at(key);
    record.whileHeldBack.reset();
    record.native = showNativeAlert(record.alert, {record, [this, key](AlertEvent event) { finish(key, event); }});
}

void AlertRegistry::finish(const QString& key, AlertEvent event) {
    // The listener is moved out and the record erased first, so the listener can show the same
    // alert again.
    const auto listener = std::move(openAlerts_.at(key).listener);
    openAlerts_.erase(key);
    listener(event);
}

}  // namespace tollundra
