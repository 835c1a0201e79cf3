/*
 * Shows a two-button alert and runs the callback only on a click of button 2; button 1 or a
 * cancellation does nothing. The core's lifetime owns the listener.
 */
#include "core/alerts/confirm.h"

#include "core/core.h"

namespace tollundra::creator {

void confirm(const QString& title, const QString& message, const QStringList& buttons, Callback<void()> onAccepted) {
    const auto answered = [onAccepted = std::move(onAccepted)](AlertEvent event) {
        if (event.clicked(2)) onAccepted();
    };
    showAlert(title, message, buttons, {Core::current().lifetime, answered});
}

}  // namespace tollundra::creator
