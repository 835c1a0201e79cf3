/*
 * Drives the app by hand on a simulated device. powerOn builds the ticker, then the platform with
 * its recording services, and launch puts an App on top; powerOff takes them down from the App.
 * Input methods send pointer or key events and then usually call settle, which steps frames until
 * nothing moves. A step delivers waiting replies and advances the clock by one frame, so no time
 * passes between calls. Lookups go through sightings, and a missing target throws with a list of
 * the texts on screen.
 */
#include "journeys/support/phone.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <stdexcept>

#include "core/app_data.h"
#include "core/core.h"
#include "framework/screen/screen.h"
#include "platform/desktop/polled_push.h"
#include "platform/desktop/secrets.h"
#include "platform/display/capture.h"
#include "platform/display/text.h"
#include "platform/native/keyboard.h"
#include "platform/platform.h"
#include "support/make_recording_services.h"

namespace tollundra {
namespace {

// Longer than the 400 ms for which an alert can be held back.
constexpr int kQuietFrames = 30;
// Some things never come to rest, such as a screen that waits for a held reply.
constexpr int kMostFrames = 300;

// Text whose point is within 100 of the top or 115 of the bottom counts as lying under a bar, and
// scrollUntil keeps dragging for it.
constexpr double kTopBars = 100;
constexpr double kBottomBars = 115;
constexpr int kMostDrags = 120;

const char* const kHints[] = {"searchSeeds", "slideToUnfav", "tutorialSearchUser", "hasReadUploadRules"};

}  // namespace

// The first-run data can only be written once powerOn has given the platform its folders.
Phone::Phone(Community& community, PhoneSetup setup) : community_(community), setup_(std::move(setup)) {
    powerOn();
    skipFirstRun();
}

Phone::~Phone() { powerOff(); }

// The platform is handed a reference to the ticker, so any earlier platform must be gone before
// this replaces the ticker. Callers therefore run powerOff first, except the constructor, which
// has nothing to take down.
void Phone::powerOn() {
    DeviceFacts facts = deviceNamed(setup_.device).value();
    // With nobody signed in the identifier is "device-of-nobody", and the push token becomes
    // "token-of-device-of-nobody".
    facts.identifier = setup_.player.udid.isEmpty() ? "device-of-nobody" : setup_.player.identifier;

    ticker_ = std::make_unique<ManualTicker>();
    // The phone's clock starts at the community's time, so that times from the server and times on
    // the phone agree.
    ticker_->setWallTime(QDateTime::fromSecsSinceEpoch(community_.now(), Qt::UTC));
    platform_ = std::make_unique<Platform>(
        PlatformSetup{
            .screenSize = facts.screenSize,
            .pixelRatio = setup_.pixelRatio,
            .folders = {shippedAssetsPath(), storage_->filePath("documents"), storage_->filePath("temporary")}},
        *ticker_, makeRecordingServices());

    Recorded& device = recorded();
    device.facts = facts;
    // A token is its device's alone.
    device.push.token = "token-of-" + facts.identifier;
    if (setup_.pushTokenFile) {
        const QString dataDir = storage_->path();
        // The file has to exist before PolledPush is built, because pushTokenIn reads it from the
        // same folder.
        if (!writePrivateFile(dataDir + "/push-token", *setup_.pushTokenFile)) ADD_FAILURE() << "No push-token file";
        device.pushInstead = std::make_unique<PolledPush>(dataDir, pushTokenIn(dataDir), facts.identifier);
    }
    device.settings = testSettings(community_.site(), setup_.edition, facts.isAndroid());
    device.gameNetwork.player.reset();
    if (!setup_.player.udid.isEmpty()) device.gameNetwork.player = {{setup_.player.udid, setup_.player.nickname}};

    display().pictures().onMissingAsset.add(
        lifetime_, [](const QString& name) { ADD_FAILURE() << "No shipped image " << name.toStdString(); });
}

void Phone::powerOff() {
    // The App goes first, since it runs on the platform.
    app_.reset();
    platform_.reset();
}

void Phone::skipFirstRun() const {
    if (setup_.isNewInstall) return;
    // Lives only for this call: it gives the app data something to work on, and is gone again
    // before launch creates the App.
    const Core core;
    creator::makeAppData();
    appdata().defaultPlatform = "iOS";
    appdata().hasRated = "true";
    appdata().tutorials.insert(std::begin(kHints), std::end(kHints));
    creator::updateAppData();
}

void Phone::replace(const std::function<void(PhoneSetup&)>& change) {
    powerOff();
    // Edits the setup in place, so a change made by one replace still holds after the next. The
    // old app and platform are already down when their folder is deleted.
    change(setup_);
    storage_ = std::make_unique<QTemporaryDir>();
    powerOn();
    skipFirstRun();
}

void Phone::launch(const LaunchOptions& options) {
    app_ = std::make_unique<App>(options);
    // Registered before the start event, so that the blank screens are in place when the app first
    // goes to one.
    for (const QString& name : standIns_) Scenwright::current().registerScreen<Group>(name);
    systemEvents().onStart.notify();
    // Stops at the first screen or alert, or after 300 frames, so a start that gets stuck on the
    // splash still returns.
    for (int frame = 0; frame < kMostFrames && screen().isEmpty() && nativeAlerts().empty(); ++frame) step();
    settle();
}

void Phone::quit() {
    // Going down and up again leaves a fresh platform on the same storage folder, with no App
    // until the next launch.
    powerOff();
    powerOn();
}

void Phone::restart(const LaunchOptions& options) {
    quit();
    launch(options);
}

void Phone::resume() {
    systemEvents().onResume.notify();
    settle();
}

void Phone::openLink(const QString& link) {
    systemEvents().onOpenLink.notify(link);
    settle();
}

void Phone::receivePush(const QString& alert, const QJsonObject& custom) {
    push().onNotification.notify({alert, custom});
    settle();
}

void Phone::jumpTo(const QString& screenName, const std::function<void()>& prepareNavigation) {
    creator::restore(screenName);
    // Runs before leaveFor, so that what it sets is there when the screen opens.
    if (prepareNavigation) prepareNavigation();
    leaveFor(screenName);
    settle();
}

void Phone::chooseFromMenu(const QString& label) {
    tapImage("categories.png");
    scrollTo(label);
    tap(label);
}

QString Phone::screen() const { return scenwright::currentName(); }

QStringList Phone::texts() const {
    auto found = sightings(isTextContaining(""));
    // Orders by height and then from the left: a text at x 200, y 50 comes before one at x 10, y
    // 60. Texts at the same point keep their order, the front one first.
    std::ranges::stable_sort(found, {}, [](const Sighting& seen) { return std::pair(seen.point.y(), seen.point.x()); });
    QStringList all;
    for (const Sighting& seen : found) all << static_cast<const Text*>(seen.leaf)->text();
    return all;
}

Alert Phone::alert() const {
    const auto alerts = nativeAlerts();
    return alerts.empty() ? Alert() : alerts.back();
}

// Throws, because nothing that follows in the test could mean anything.
QPointF Phone::locate(const LeafTest& test, const QString& description) const {
    const auto found = sightings(test);
    if (found.empty()) {
        throw std::runtime_error(QString("'%1' is not in sight on %2, which shows: %3")
                                     .arg(description, screen(), texts().join(" | "))
                                     .toStdString());
    }
    // False sorts before true, so an undimmed match at y 300 wins over a dimmed one at y 80.
    // Height decides only between matches that are equally dimmed.
    return std::ranges::min(found, {}, [](const Sighting& seen) { return std::pair(seen.isDimmed, seen.point.y()); })
        .point;
}

void Phone::tapImageNear(const QString& name, const QString& text) {
    const QPointF near = pointOf(text);
    // Called only for its exception when the image is not in sight, since taking the minimum of an
    // empty range below is undefined.
    pointOfImage(name);
    // Height counts before sideways distance. For a text at (40, 200), an image at (300, 202)
    // beats one at (50, 230), because 2 is less than 30.
    const auto distance = [near](const Sighting& seen) {
        return std::pair(std::abs(seen.point.y() - near.y()), std::abs(seen.point.x() - near.x()));
    };
    tapAt(std::ranges::min(sightings(isImage(name)), {}, distance).point);
}

void Phone::tapAt(QPointF point, Millis held) {
    pointer().press(point);
    // Even a tap held for 0 ms spans two frames, so the app runs with the finger down before it is
    // lifted.
    wait(std::max(held, 2 * kFrameTime));
    pointer().release(point);
    settle();
}

void Phone::tapWithinAFrame(QPointF point) {
    pointer().press(point);
    pointer().release(point);
    wire().settle();
}

void Phone::drag(QPointF from, QPointF to) {
    constexpr int kFrames = 16;
    // A point a tenth of a unit short of the end: from (0, 300) to (0, 100) it is (0, 100.1). The
    // second slide spends 16 frames on that last bit, so the speed at release is almost nothing.
    // The lower bound of 1 avoids dividing by zero when both points are the same.
    const QPointF almost = to + (from - to) / std::max(QLineF(from, to).length(), 1.0) / 10;
    pointer().press(from);
    slide(from, almost, kFrames);
    slide(almost, to, kFrames);
    pointer().release(to);
    settle();
}

void Phone::swipe(QPointF from, QPointF to) {
    pointer().press(from);
    slide(from, to, 5);
    pointer().release(to);
    settle();
}

void Phone::turnWheel(QPointF at, double notchesDown, double notchesRight) {
    constexpr double kNotch = 70;
    // The larger direction sets the number of events and the other is spread over them: 3 down and
    // 1 right make three events of -70 and about -23.3. If both round to 0 the loop is skipped,
    // and with it the division.
    const int notches = qRound(std::max(std::abs(notchesDown), std::abs(notchesRight)));
    for (int notch = 0; notch < notches; ++notch) {
        pointer().turnWheel({at, -kNotch * notchesRight / notches, -kNotch * notchesDown / notches});
        step();
    }
    settle();
}

void Phone::slide(QPointF from, QPointF to, int frames) {
    // Counts from 1, as the press has already placed the finger at the start, and the last move
    // lands exactly on the end.
    for (int frame = 1; frame <= frames; ++frame) {
        pointer().move(from + (to - from) * frame / frames);
        step();
    }
}

void Phone::scrollTo(const QString& text) { scrollUntil(isText(text), text); }

void Phone::scrollToImage(const QString& name) { scrollUntil(isImage(name), name); }

void Phone::scrollUntil(const LeafTest& test, const QString& description) {
    const auto isClearOfBars = [](const Sighting& seen) {
        return !seen.isDimmed && seen.point.y() > kTopBars && seen.point.y() < screenHeight() - kBottomBars;
    };
    const auto view = [] {
        QList<QPointF> points;
        // Rounded to whole units, so that a tiny drift does not pass for scrolling.
        for (const Sighting& seen : sightings(isTextContaining(""))) points << seen.point.toPoint();
        return points;
    };

    const QPointF high(screenWidth() / 3, kTopBars + 40);
    const QPointF low(screenWidth() / 3, screenHeight() - kBottomBars - 20);
    // The first pass moves the finger up, which brings in what lies below; the second goes back
    // the other way.
    for (const auto& [from, to] : {std::pair(low, high), std::pair(high, low)}) {
        for (int drags = 0; drags < kMostDrags; ++drags) {
            if (std::ranges::any_of(sightings(test), isClearOfBars)) return;
            const auto before = std::pair(texts(), view());
            drag(from, to);
            // A drag that changed neither the texts nor their places means the list has reached
            // its end in this direction.
            if (before == std::pair(texts(), view())) break;
        }
        if (!sightings(test).empty()) return;  // At the list's end, where it can get no clearer.
    }
    // Neither direction brought it into sight, so this is called for the exception it throws.
    locate(test, description);
}

void Phone::type(const QString& text) {
    EXPECT_NE(keyboardFocus(), nullptr) << "No field has the keyboard";
    typeText(text);
    settle();
}

void Phone::replaceText(const QString& text) {
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Backspace);
    type(text);
}

void Phone::step() {
    // Replies go in before the frame, so that the frame already works with them.
    wire().settle();
    ticker_->advanceFrames(1);
}

void Phone::wait(Millis duration) {
    // Rounds up to whole frames, so any duration above zero passes at least one.
    for (Millis waited{}; waited < duration; waited += kFrameTime) step();
}

void Phone::settle() {
    int quiet = 0;
    for (int frame = 0; frame < kMostFrames && quiet < kQuietFrames; ++frame) {
        step();
        // One moving or busy frame starts the count again, so the 30 quiet frames must be
        // consecutive. After 300 frames in all it gives up without failing the test.
        quiet = frameClock().isAnimating() || scenwright::isBusy() ? 0 : quiet + 1;
    }
    // Takes in replies to requests that the last frame may have sent.
    wire().settle();
    screenshot();  // Painting has its faults too.
}

QImage Phone::screenshot() const { return captureScreen(); }

}  // namespace tollundra
