// How alerts are drawn and stacked.
#pragma once

#include "platform/display/group.h"
#include "platform/native/alert.h"

namespace tollundra {

// A card in the middle of the dimmed screen.
class AlertView : public Group {
public:
    AlertView(Alert alert, Callback<void(AlertEvent)> onClosed);

    const Alert& alert() const { return alert_; }
    void close(AlertEvent event);
    // Escape picks a lone or cancelling button, Return a lone one.
    void pressKey(int key);

private:
    // Each draws from `top` downwards and returns its lower edge.
    double drawWords(Group& card, double top);
    double drawButtons(Group& card, double top);
    void drawButton(Group& card, int index, const QRectF& cell);

    void click(int index) { close({AlertEvent::Action::Clicked, index + 1}); }

    Alert alert_;
    Callback<void(AlertEvent)> onClosed_;
};

// The open alerts, of which only the newest shows.
class AlertStack : public Group {
public:
    AlertHandle open(Alert alert, Callback<void(AlertEvent)> listener);
    AlertView* front() const;
};

}  // namespace tollundra
