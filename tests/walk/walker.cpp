/*
 * Plays a user who acts by chance. Each step may change the weather, draws one weighted action,
 * lets some time pass and then mostly insists that the app becomes free again. The actions fall
 * back on one another: a sign that is not in sight ends in goBack(), that in tap(), and that in a
 * touch anywhere. stepsOn_ counts the steps by screen, which both drives the walk away from a
 * screen and records what it has reached. The world and the weather are seeded from the walk's own
 * seed.
 */
#include "walk/walker.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

#include "framework/scenwright.h"
#include "platform/input/pointer.h"
#include "platform/native/activity_indicator.h"
#include "platform/native/keyboard.h"
#include "protocol/json.h"
#include "support/printers.h"
#include "walk/mischief.h"

namespace tollundra::walk {
namespace {

// Longer than any time-out of the app's own that ends a wait.
constexpr Millis kPatience = 30s;
// Text above this length is pasted by type(), not typed.
constexpr qsizetype kLongestTyping = 60;

// Without them the app stays on its splash by design, and the user starts it again.
bool lacksSettings() { return appInfo().appSections.empty(); }

// What keeps the user from doing anything; empty when they are free.
QString obstacle() {
    // The order decides. An alert with buttons counts as free, whatever else is going on, because
    // the user can answer it; one without buttons blocks.
    const auto alerts = nativeAlerts();
    if (!alerts.empty()) return alerts.back().buttons.isEmpty() ? "the notice " + alerts.back().title : QString();
    if (isActivityIndicatorShown()) return "the activity indicator";
    if (scenwright::isBusy()) return "a change of screen";
    // Without settings the app rests on its splash, so a screen that takes no touches is not held
    // against it.
    return !lacksSettings() && isScreenUntouchable() ? "a screen that takes no touches" : QString();
}

QString describe(QPointF point) { return QString("(%1, %2)").arg(qRound(point.x())).arg(qRound(point.y())); }

}  // namespace

// The members are built in the order of their declaration, and world_ has to come before weather_
// and phone_, which are given its community. The inverted seed gives the weather other rolls than
// the walk's. The first launch waits for the body, when all members exist.
Walker::Walker(quint32 seed, Weather::Log log)
    : dice_(seed),
      log_(std::move(log)),
      world_(seed),
      weather_(world_.community(), ~seed, [this](const QString& line) { log_("    " + line); }),
      phone_(world_.community(), {.player = world_.owner()}) {
    launchNewPhone();
}

void Walker::step() {
    ++steps_;
    if (dice_.chance(3)) weather_.change();
    wire().clear();

    act();
    // Now and then the next step comes while everything is still moving.
    phone_.wait(dice_.pick<Millis>({0ms, 50ms, 200ms, 400ms, 400ms}));
    // In the other three steps of ten the next action may fall into a wait or a change of screen.
    if (dice_.chance(70)) expectToGetFree();
    if (dice_.chance(10)) phone_.screenshot();

    // Counts the screen on which the step ended, not the one where it began.
    ++stepsOn_[phone_.screen()];
    for (const Alert& alert : nativeAlerts()) EXPECT_NE(alert.title, "Screen error") << alert.message.toStdString();
}

void Walker::act() {
    struct Action {
        void (Walker::*take)();
        double weight;
    };
    // The longer the walk has been on a screen, the sooner it leaves.
    const double boredom = std::min(stepsOn_[phone_.screen()] / 10.0, 12.0);
    // The weights are relative, not percentages. After 30 steps on a screen boredom is 3, so
    // goBack weighs 4 and takeRoad 1; from 120 steps on it stays at 12, for 13 and 4. A field that
    // has just got the focus is very likely to be typed into, and much less so afterwards. Reading
    // stepsOn_ with [] also enters a new screen, which then counts as reached.
    const Action actions[] = {{&Walker::tap, 60},
                              {&Walker::tapAnywhere, 4},
                              {&Walker::drag, 14},
                              {&Walker::turnWheel, 3},
                              {&Walker::type, !keyboardFocus() ? 0.2
                                              : hasJustTyped_  ? 10
                                                               : 120},
                              {&Walker::goBack, 1 + boredom},
                              {&Walker::takeRoad, boredom / 3},
                              {&Walker::useMenu, 0.5 + boredom},
                              {&Walker::openLink, 0.6},
                              {&Walker::receivePush, 0.8},
                              {&Walker::resume, 0.4},
                              {&Walker::changePlayer, 0.3},
                              {&Walker::idle, 0.5},
                              {&Walker::restart, lacksSettings() ? 10 : 0.2},
                              {&Walker::changePhone, 0.15}};
    std::vector<double> weights;
    // Same order as `actions`, because the index drawn from one is used in the other.
    for (const Action& action : actions) weights.push_back(action.weight);
    const auto take = actions[dice_.weighted(weights)].take;
    // Set before the action runs, from the focus as it is now. It stays true while the focus lasts
    // and falls back once an action begins without it.
    hasJustTyped_ = keyboardFocus() && (hasJustTyped_ || take == &Walker::type);
    (this->*take)();
}

void Walker::tap() {
    const auto target = aim_.next(dice_);
    target ? tapAt(*target) : tapAnywhere();
}

void Walker::tapAnywhere() { tapAt({anywhere(), "anywhere"}); }

void Walker::tapAt(const Target& target) {
    const int taps = dice_.chance(5) ? 2 : 1;
    const Millis held = dice_.chance(4) ? 1200ms : kFrameTime;
    note(QString("tap %1 %2, %3 x %4 ms").arg(target.name, describe(target.point)).arg(taps).arg(qRound(held.count())));
    // Must be ready before the press, since the tap may open the photo library. An empty pick
    // means that the user cancels.
    recorded().photoLibrary.nextPick = pickedFile(dice_);
    for (int count = 0; count < taps; ++count) {
        pointer().press(target.point);
        // The wait between press and release is what makes a long press. A second tap follows the
        // first release without a pause.
        phone_.wait(held);
        pointer().release(target.point);
    }
}

void Walker::drag() {
    const auto target = dice_.chance(40) ? aim_.next(dice_) : std::nullopt;
    const QPointF from = target ? target->point : anywhere();
    // Three in seven go up, the way a list is scrolled on.
    const QPointF direction = dice_.pick<QPointF>({{0, -1}, {0, -1}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}, {0.7, -0.7}});
    const QPointF way = direction * dice_.between(8, 400);
    note("drag " + describe(from) + " by " + describe(way));

    // The same distance in fewer frames is a faster movement.
    const int frames = dice_.pick({2, 4, 10});
    pointer().press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // 200 points in 4 frames move to 50, 100, 150 and 200, so the last move ends exactly where
        // the finger is lifted.
        pointer().move(from + way * frame / frames);
        phone_.wait(kFrameTime);
    }
    // Sometimes the finger stays down, through whatever happens next.
    if (dice_.chance(90)) pointer().release(from + way);
}

void Walker::turnWheel() {
    const Wheel wheel{.position = anywhere(), .dy = dice_.pick({-5000.0, -400.0, 400.0, 5000.0})};
    note(QString("wheel %1 by %2").arg(describe(wheel.position)).arg(wheel.dy));
    pointer().turnWheel(wheel);
}

void Walker::type() {
    if (dice_.chance(15)) {
        const Qt::Key key = dice_.pick({Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Tab});
        note("press " + QKeySequence(key).toString());
        return pressKey(key);
    }
    QString text = dice_.chance(75) ? plausibleText(dice_) : hostileText(dice_);
    if (dice_.chance(40)) text += '\n';
    // As a person would. Key by key, each key lays out the whole line again, which under the sanitizers takes a
    // step of hundreds of keys past its time in a field of coloured emoji.
    const bool isPasted = text.size() > kLongestTyping;
    // Cut and with its line breaks spelled out, so that the action stays on one line of the log.
    note((isPasted ? "paste " : "type ") + text.left(60).replace('\n', "\\n"));
    // Selects what is in the field, so that the new text replaces it; otherwise it is added to the
    // old.
    if (dice_.chance(60)) pressKey(Qt::Key_A, Qt::ControlModifier);
    if (!isPasted) return typeText(text);
    // A final line break is kept out of the paste and pressed as Return below, so that it works as
    // the key would.
    QGuiApplication::clipboard()->setText(text.endsWith('\n') ? text.chopped(1) : text);
    pressKey(Qt::Key_V, Qt::ControlModifier);
    if (text.endsWith('\n')) pressKey(Qt::Key_Return);
}

void Walker::goBack() {
    if (!follow({"back.png"})) tap();
}

void Walker::useMenu() {
    if (!follow({"categories.png"})) return goBack();
    // Scrolls the open menu by a random amount first, so that the tap can also reach entries
    // further down.
    pointer().turnWheel({.position = {100, screenHeight() / 2}, .dy = dice_.between(-900, 500)});
    phone_.wait(300ms);
    tap();
}

// Chance alone would seldom get to the screens deep behind the menu.
void Walker::takeRoad() {
    const QStringList profile{"My profile"};
    const QStringList settings = profile + QStringList{"settingsbtn.png"};
    // Each road holds the signs that follow the menu button, and longer ones extend the shorter.
    // Where a sign is missing the walk stays as far as it got, and goBack() acts from there.
    const QStringList road =
        dice_.pick<QStringList>({profile,
                                 settings,
                                 settings + QStringList{"Upload settings"},
                                 settings + QStringList{"Link accounts"},
                                 settings + QStringList{"Choose background"},
                                 settings + QStringList{"Change default section"},
                                 profile + QStringList{"Notifications"},
                                 profile + QStringList{"Notifications", "settingsbtn.png"},
                                 profile + QStringList{"Notifications", "settingsbtn.png", "Choose specific users"},
                                 {"Servers"},
                                 {"Reports"},
                                 {"More", "About"}});
    if (!follow(QStringList{"categories.png"} + road)) goBack();
}

bool Walker::follow(const QStringList& signs) {
    // all_of stops at the first sign that is missing or dimmed, but the taps before it have been
    // made. Each sign is looked for only after the previous tap and its wait, because it may be on
    // the screen that the tap opened.
    return std::ranges::all_of(signs, [this](const QString& sign) {
        const auto found = sightings(sign.endsWith(".png") ? isImage(sign) : isText(sign));
        if (found.empty() || found.front().isDimmed) return false;
        // Goes through tapAt(), so a sign may also be tapped twice or held for long.
        tapAt({found.front().point, sign});
        phone_.wait(600ms);
        return true;
    });
}

void Walker::openLink() {
    const QString link = world_.someLink(dice_);
    // Simplified for the log alone; the app gets the link as it is.
    note("open " + link.simplified());
    systemEvents().onOpenLink.notify(link);
}

void Walker::receivePush() {
    const PushNotification notification = world_.somePush(dice_, globals().udid);
    // Relies on somePush() filling `custom`, which is read here.
    note("push " + json::serialize(*notification.custom));
    push().onNotification.notify(notification);
}

void Walker::resume() {
    note("resume");
    // drag() may have left a finger down, and that touch must not go on after the return to the
    // app.
    pointer().cancel();
    systemEvents().onResume.notify();
}

void Walker::changePlayer() {
    signInSomebody();
    // Signing in only changes what the game network will report; the resume gives the app a reason
    // to ask again.
    resume();
}

void Walker::idle() {
    const std::chrono::seconds time(dice_.pick({2, 6, 35}));
    note(QString("wait %1 s").arg(time.count()));
    // The server's clock moves by the same time as the phone's, so that the two stay together.
    world_.community().advance(time);
    phone_.wait(time);
}

// Starts the same phone again, with what it has stored, whereas launchNewPhone() sets up another.
void Walker::restart() {
    note("restart");
    phone_.quit();
    launch();
}

void Walker::changePhone() {
    note("take another phone");
    launchNewPhone();
}

void Walker::launchNewPhone() {
    // The device, the edition and the kind of install are chosen inside the callback, before the
    // launch that depends on them.
    phone_.replace([this](PhoneSetup& setup) {
        setup.device = dice_.pick({"iphone", "320x568", "ipad", "android"});
        setup.edition = dice_.pick({Edition::Pro, Edition::Lite});
        setup.isNewInstall = dice_.chance(30);
        log_(QString("    a new %1, %2").arg(setup.device, setup.edition == Edition::Pro ? "pro" : "lite"));
    });
    launch();
}

// Everything here comes before phone_.launch(), as the app may ask for it while it starts. The
// weather is first, so that even the earliest requests pass through it.
void Walker::launch() {
    weather_.govern(wire());
    signInSomebody();
    recorded().shareSheet.available = dice_.chance(50);
    recorded().photoLibrary.canSave = dice_.chance(80);
    if (dice_.chance(10)) recorded().push.token.reset();
    if (dice_.chance(20)) recorded().facebook.account.reset();

    LaunchOptions options;
    // Link and notification are rolled separately, so about 72 launches in 100 have neither and 2
    // have both.
    if (dice_.chance(15)) options.link = world_.someLink(dice_);
    if (dice_.chance(15)) options.notification = world_.somePush(dice_, world_.owner().udid);
    phone_.launch(options);
}

void Walker::signInSomebody() {
    const Player player = world_.somePlayer(dice_);
    log_("    signed in: " + player.nickname);
    // Cleared first, because a player with an empty udid stands for nobody signed in, and the
    // previous one would otherwise remain.
    recorded().gameNetwork.player.reset();
    if (!player.udid.isEmpty()) recorded().gameNetwork.player = {{player.udid, player.nickname}};
}

QPointF Walker::anywhere() { return {dice_.between(0, screenWidth()), dice_.between(0, screenHeight())}; }

// Some invisible sheets are there to be tapped away, as the one behind the keyboard is.
void Walker::expectToGetFree() {
    constexpr Millis kGlance = 200ms;
    // Looks before it waits, so an app that is already free costs no time.
    for (Millis waited{}; !obstacle().isEmpty(); waited += kGlance) {
        // FAIL() also returns, which ends the wait; the step goes on, and the loop of the test
        // stops after it.
        if (waited > kPatience) FAIL() << "The app stays blocked by " << obstacle().toStdString();
        // Late replies first get twice the longest lag to arrive. After that the weather is
        // cleared and the centre tapped at each glance, so what still blocks until the time is up
        // is neither bad weather nor a sheet that a tap removes.
        if (waited > 2 * Weather::kLongestLag) {
            weather_.clearUp();
            pointer().press(screenRect().center());
            pointer().release(screenRect().center());
        }
        phone_.wait(kGlance);
    }
}

// Screen and action go into one arg() call, which fills both places at once. In separate calls a
// "%1" within the screen's name would be taken for a place to fill.
void Walker::note(const QString& action) const { log_(QString("%1 %2: %3").arg(steps_).arg(phone_.screen(), action)); }

}  // namespace tollundra::walk
