// The system's message boxes. Several may be open; the newest is in front and the others wait behind it.
#pragma once

#include <QStringList>
#include <vector>

#include "platform/lifetime.h"

namespace tollundra {

class AlertView;

// Up to four buttons. An alert without any is a progress notice: it spins until the program cancels it.
struct Alert {
    QString title;
    QString message;
    QStringList buttons;

    bool operator==(const Alert&) const = default;
};

struct AlertEvent {
    enum class Action { Clicked, Cancelled };

    Action action = Action::Cancelled;
    int index = 0;  // The button, counted from 1; 0 when cancelled.

    bool clicked(int button) const { return action == Action::Clicked && index == button; }
};

// Dropping the handle leaves the alert open.
class AlertHandle {
public:
    AlertHandle() = default;
    explicit AlertHandle(Ref<AlertView> view) : view_(std::move(view)) {}

    bool isOpen() const { return static_cast<bool>(view_); }
    // Closes the alert if it is still open; its listener hears Cancelled before this returns.
    void cancel() const;

private:
    Ref<AlertView> view_;
};

// The listener is called once, after the alert has closed. The alert stays open when the listener's owner dies.
AlertHandle showNativeAlert(Alert alert, Callback<void(AlertEvent)> listener = {});

// Oldest first.
std::vector<Alert> nativeAlerts();

}  // namespace tollundra
