// Hears that a window has been painted.
#pragma once

#include <QEvent>
#include <QWidget>
#include <functional>

namespace tollundra::bench {

// The listener runs from the event loop, once the pixels have been handed to the display.
class PaintWatch final : QObject {
public:
    PaintWatch(QWidget& window, std::function<void()> listener) : listener_(std::move(listener)) {
        window.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) QMetaObject::invokeMethod(this, listener_, Qt::QueuedConnection);
        return false;
    }

    std::function<void()> listener_;
};

}  // namespace tollundra::bench
