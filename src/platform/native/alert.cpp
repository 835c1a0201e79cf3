/*
 * Keeps open alerts as children of one stack, newest last, and shows just the last. Opening one
 * hides the one in front; closing one uncovers the next.
 */
#include "platform/native/alert.h"

#include "platform/native/alert_view.h"
#include "platform/native/native_controls.h"

namespace tollundra {
namespace {

// The cast holds because open() adds nothing but AlertViews.
AlertView& asAlert(DisplayObject& child) { return static_cast<AlertView&>(child); }

}  // namespace

AlertHandle AlertStack::open(Alert alert, Callback<void(AlertEvent)> listener) {
    if (AlertView* covered = front()) covered->setVisible(false);
    // Bound to the stack, not to the listener's owner, so the next alert appears even if that
    // owner has died. The closed view has already left the stack, so front() finds its successor.
    Callback<void(AlertEvent)> onClosed{*this, [this, listener = std::move(listener)](AlertEvent event) {
                                            if (AlertView* next = front()) next->setVisible(true);
                                            listener(event);
                                        }};
    return AlertHandle(add<AlertView>(std::move(alert), std::move(onClosed)));
}

AlertView* AlertStack::front() const { return children().empty() ? nullptr : &asAlert(*children().back()); }

void AlertHandle::cancel() const {
    if (view_) view_->close({});
}

AlertHandle showNativeAlert(Alert alert, Callback<void(AlertEvent)> listener) {
    return nativeControls().alerts().open(std::move(alert), std::move(listener));
}

std::vector<Alert> nativeAlerts() {
    std::vector<Alert> alerts;
    for (const auto& child : nativeControls().alerts().children()) alerts.push_back(asAlert(*child).alert());
    return alerts;
}

}  // namespace tollundra
