#include "measured_app/scenarios.h"

#include <QEventLoop>

#include "measured_app/direct_list.h"
#include "platform/time/timers.h"
#include "probe/paint_watch.h"
#include "probe/readings.h"
#include "uploads/rows/thumbnail.h"
#include "uploads/seedlist/upload_row.h"

namespace tollundra::bench {
namespace {

using enum User::Way;

constexpr double kSpeed = 20;
constexpr double kMiddleOfScreen = 400;

void reportFrame(double time) { report("frame", time); }

// The two sides take turns, so that both meet the machine in the same state.
void alternateWithDirect(int turns, const std::function<void()>& turn) {
    constexpr int kDirectFrames = 20;
    DirectList direct;
    for (; turns > 0; --turns) {
        turn();
        for (int frame = 0; frame < kDirectFrames; ++frame)
            report("direct", threadTimeOf([&] { direct.paintFrame(); }));
    }
}

void runFor(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// `turns` times to the page of a row in sight and back.
void visitPages(User& user, int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        user.jumpTo(user.list().getContentPosition() + uploads::Thumbnail::kHeight);
        user.openUpload(kMiddleOfScreen);
        user.goBack();
    }
}

}  // namespace

void showFirstRows(DesktopApp& app) {
    QEventLoop loop;
    const Lifetime lifetime;
    bool hasRows = false;
    display().onChanged.add(lifetime, [&] { hasRows = currentList() && currentList()->findRow<uploads::UploadRow>(); });
    const PaintWatch watch(app.window(), [&] {
        if (hasRows) loop.quit();
    });
    loop.exec();
    report("shown", 1);
}

void countIdlePaints(DesktopApp& app) {
    constexpr auto kWatched = 5s;
    showFirstRows(app);
    runFor(3s);
    // The status bar's clock turns once a minute, which is no paint of the list's: the count starts after the turn
    // when one would fall within it.
    if (const int second = wallTime().toLocalTime().time().second(); second + kWatched.count() >= 59) {
        runFor(std::chrono::seconds(61 - second));
    }
    int paints = 0;
    const PaintWatch watch(app.window(), [&paints] { ++paints; });
    runFor(kWatched);
    report("paints", paints);
}

// The rows' records are fetched first, since a list that is only dragged asks for no third page. No row has a view yet,
// and few have their thumbnail.
void scrollNewRows(User& user) {
    user.loadRows(400);
    user.jumpTo(0);
    alternateWithDirect(60, [&user] { user.stroke(Down, kSpeed, reportFrame); });
}

void scrollComments(User& user) {
    user.openUpload(kMiddleOfScreen);
    user.loadRows(300);
    user.jumpTo(0);
    alternateWithDirect(35, [&user] { user.stroke(Down, kSpeed, reportFrame); });
}

void openPages(User& user) {
    alternateWithDirect(20, [&user] {
        user.jumpTo(user.list().getContentPosition() - uploads::Thumbnail::kHeight);
        user.openUpload(kMiddleOfScreen, reportFrame);
        user.goBack();
    });
}

void scrollLastRows(User& user, size_t rows) {
    user.loadRows(rows);
    user.jumpTo(-user.list().virtualContentHeight());
    for (int sweep = 0; sweep < 3; ++sweep) {
        for (const User::Way way : {Up, Up, Up, Down, Down, Down}) user.stroke(way, kSpeed, reportFrame);
    }
}

void browse(User& user) {
    constexpr int kRows = 1000;
    constexpr double kFlying = 110;
    user.loadRows(kRows);
    user.jumpTo(0);
    while (-user.list().getContentPosition() < (kRows - 10) * uploads::Thumbnail::kHeight) user.stroke(Down, kFlying);
    visitPages(user, 20);
    report("peak", memory("VmHWM"));
    report("before", memory("VmRSS"));
    visitPages(user, 250);
    report("after", memory("VmRSS"));
}

}  // namespace tollundra::bench
