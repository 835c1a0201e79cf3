/*
 * Drives the app as a user would, through pointer presses, moves and releases, and makes the
 * frames itself by advancing the ticker. Frames come from step(), which gives the thread time that
 * one took; settle() repeats it until the screen rests. jumpTo() and changeScreen() settle before
 * and after they act, whereas stroke() leaves the list moving for the next stroke to catch. A
 * screen that does not behave as expected throws, which ends the scenario.
 */
#include "measured_app/user.h"

#include <QCoreApplication>
#include <QWindow>

#include "framework/scenwright.h"
#include "probe/readings.h"

namespace tollundra::bench {
namespace {

constexpr int kQuietFrames = 3;
constexpr int kMostFrames = 600;
constexpr double kHigh = 150;
constexpr double kLow = 590;
constexpr double kFingerX = 200;
constexpr QPointF kBackButton(20, 42);

// Searches depth first in child order, so a list nested in an earlier group is found before one
// that is a direct child further on.
TableView* findList(const Group& group) {
    for (const auto& child : group.children()) {
        if (auto* list = dynamic_cast<TableView*>(child.get())) return list;
        if (TableView* list = child->asGroup() ? findList(*child->asGroup()) : nullptr) return list;
    }
    return nullptr;
}

void require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

}  // namespace

TableView* currentList() {
    const Group* screen = Scenwright::current().currentScreen();
    return screen ? findList(*screen) : nullptr;
}

User::User(DesktopApp& app, ManualTicker& ticker) : app_(app), ticker_(ticker) {
    while (!app_.window().windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Strokes and taps go to fixed points, and a frame's time depends on the pixels painted, so
    // readings compare only at one size.
    require(display().pixelSize() == QSize(750, 1334), "the window is not 750 x 1334: use ./check bench");
    for (int frame = 0; frame < kMostFrames && !currentList(); ++frame) step();
    settle();
}

TableView& User::list() const {
    require(currentList(), "the screen has no list");
    return *currentList();
}

double User::step() {
    // Blocking until the transport is idle adds next to nothing to the thread's CPU time, while
    // handling the replies counts in full.
    return threadTimeOf([this] {
        ticker_.advanceFrames(1);
        QCoreApplication::processEvents();
        while (!app_.desktop().transport().isIdle()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // No event loop runs around these frames, and processEvents() alone leaves objects given
        // to deleteLater() pending, so they would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

void User::settle() {
    for (int frame = 0, quiet = 0; quiet < kQuietFrames; ++frame) {
        require(frame < kMostFrames, "the screen does not come to rest");
        step();
        // One busy frame starts the count again: after quiet, quiet, busy it still takes three
        // quiet frames in a row.
        quiet = frameClock().isAnimating() || scenwright::isBusy() ? 0 : quiet + 1;
    }
}

void User::stroke(Way way, double speed, const OnFrame& onFrame) {
    QPointF finger(kFingerX, way == Way::Down ? kLow : kHigh);
    pointer().press(finger);
    // At speed 20 this makes (590 - 150) / 20 = 22 moves, at 110 only 4. Way::Down is -1: the
    // finger climbs from 590 to 150 while the list goes down.
    for (int frames = static_cast<int>((kLow - kHigh) / speed); frames > 0; --frames) {
        const double before = list().getContentPosition();
        finger.ry() += speed * static_cast<int>(way);
        pointer().move(finger);
        const double time = step();
        if (onFrame && list().getContentPosition() != before) onFrame(time);
    }
    pointer().release(finger);  // The next stroke catches the list before it coasts.
}

void User::loadRows(size_t count) {
    for (size_t rows = 0; list().rowCount() < count;) {
        // exchange() hands back the count of the pass before, 0 at first. An empty list therefore
        // throws at once, and any other as soon as a pass has added no row.
        require(std::exchange(rows, list().rowCount()) < list().rowCount(), "the list does not grow");
        // The first move gets to the end, and the second is heard there.
        for (int move = 0; move < 2; ++move) {
            list().scrollToBottom(kFrameTime);
            settle();
        }
    }
}

void User::jumpTo(double position) {
    settle();
    list().scrollToY(position);
    settle();
}

void User::openUpload(double y, const OnFrame& onFrame) { changeScreen({kFingerX, y}, screens::kSeed, onFrame); }

void User::goBack() { changeScreen(kBackButton, screens::kSeedList, {}); }

void User::changeScreen(QPointF tap, const QString& target, const OnFrame& onFrame) {
    settle();
    pointer().press(tap);
    step();
    pointer().release(tap);
    // Reporting ends with the frame in which the target becomes the current screen; the frames
    // that settle() makes afterwards go unreported.
    for (int frame = 0; scenwright::currentName() != target; ++frame) {
        require(frame < kMostFrames, "the tap led nowhere");
        const double time = step();
        if (onFrame && scenwright::isBusy()) onFrame(time);
    }
    settle();
}

}  // namespace tollundra::bench
