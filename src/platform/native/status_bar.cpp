/*
 * Draws the signal, clock and battery of the status bar, and hides the bar while a hold on it
 * exists. The signal and battery are fixed drawings; only the time changes, through a timer that
 * showTime sets anew for each minute.
 */
#include "platform/native/status_bar.h"

#include <QScopeGuard>

#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/native/native_controls.h"
#include "platform/native/status_bar_view.h"
#include "platform/time/timers.h"

namespace tollundra {
namespace {

constexpr double kMargin = 8;
constexpr double kMiddle = kStatusBarHeight / 2;

void drawSignal(Group& bar) {
    for (int step = 0; step < 4; ++step) {
        // The steps are 4, 6, 8 and 10 high on a common foot, with gaps of 1.5 between them.
        bar.add<RoundedRect>(At::bottomLeft(kMargin + 4.5 * step, kMiddle + 5), 3, 4 + 2 * step, 1);
    }
}

void drawBattery(Group& bar) {
    const double right = screenWidth() - kMargin;
    bar.add<RoundedRect>(At::centerRight(right, kMiddle), 1.5, 4, 0.75, white(140));
    bar.add<RoundedRect>(At::centerRight(right - 3, kMiddle), 21, 10, 2.5, kTransparent).setStroke(1, white(140));
    bar.add<RoundedRect>(At::centerRight(right - 4.5, kMiddle), 18, 7, 1.5);
}

}  // namespace

StatusBarView::StatusBarView() {
    drawSignal(*this);
    drawBattery(*this);
    time_ = add<Text>(At::center(screenWidth() / 2, kMiddle), "", Font::bold(12));
    setCached(true);

    // Qt's default coarse timer may be off by 5 percent, which is 3 seconds in a minute.
    nextMinute_.setTimerType(Qt::PreciseTimer);
    nextMinute_.callOnTimeout([this] {
        if (isAlive()) showTime();
    });
    showTime();
}

void StatusBarView::showTime() {
    const QTime time = wallTime().toLocalTime().time();
    time_->setText(time.toString("H:mm"));
    // Aims at the next full minute: at 50 seconds past, it waits 10. Reading the clock each time
    // keeps errors from adding up.
    nextMinute_.start(std::chrono::seconds(60 - time.second()));
}

Hold StatusBarView::hide() {
    // Runs for the first hold only. Later holds share the guard, which shows the bar again when
    // the last of them lets go.
    return hidden_.hold([this] {
        setVisible(false);
        return std::make_shared<QScopeGuard<Callback<void()>>>(Callback<void()>{*this, [this] { setVisible(true); }});
    });
}

Hold hideStatusBar() { return nativeControls().statusBar().hide(); }
bool isStatusBarShown() { return nativeControls().statusBar().isVisible(); }

}  // namespace tollundra
