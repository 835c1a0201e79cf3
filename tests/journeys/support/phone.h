// The whole app on a phone without a window, used as a person would: by looking, touching and typing. Time passes only
// inside these calls. Every action waits until the app has settled, and fails the test when its target is not in sight.
#pragma once

#include <QTemporaryDir>

#include "app/app.h"
#include "core/core.h"
#include "journeys/support/sight.h"
#include "platform/native/alert.h"
#include "support/community.h"
#include "support/recording_services.h"

namespace tollundra {

class ManualTicker;
class Platform;

struct PhoneSetup {
    QString device = "iphone";  // As for --device.
    double pixelRatio = 1;
    Edition edition = Edition::Pro;
    // Signed in to the game network. `Player{}` is nobody.
    Player player;
    // Otherwise the default platform has been chosen and the rate prompt and the one-time hints are done with.
    bool isNewInstall = false;
    // What the data folder's push-token file holds, for the desktop's push service, which then stands in for the
    // recording one.
    std::optional<QByteArray> pushTokenFile;
};

class Phone {
public:
    Phone(Community& community, PhoneSetup setup);
    ~Phone();

    // Another phone with nothing stored on it. Like quit(), this forgets what wire() and recorded() were told.
    void replace(const std::function<void(PhoneSetup&)>& change);
    // From the next launch on these screens are blank, for tests that are only about the way to them.
    void useStandIns(const QStringList& screenNames) { standIns_ = screenNames; }
    void launch(const LaunchOptions& options = {});
    // The files stay.
    void quit();
    void restart(const LaunchOptions& options = {});
    void resume();
    void openLink(const QString& link);
    void receivePush(const QString& alert, const QJsonObject& custom);

    // Opens a screen as a top level without the way there, for tests that are not about the way.
    void jumpTo(const QString& screenName, const std::function<void()>& prepareNavigation = {});
    // Through the side menu, by the entry's label.
    void chooseFromMenu(const QString& label);

    QString screen() const;
    bool sees(const QString& text) const { return !sightings(isText(text)).empty(); }
    bool seesPart(const QString& part) const { return !sightings(isTextContaining(part)).empty(); }
    bool seesImage(const QString& name) const { return !sightings(isImage(name)).empty(); }
    // Everything readable, from the top of the screen down.
    QStringList texts() const;
    // The alert in front; all empty when there is none.
    Alert alert() const;

    // Of several matches, the highest on the screen that is not behind a veil.
    QPointF pointOf(const QString& text) const { return locate(isText(text), text); }
    QPointF pointOfImage(const QString& name) const { return locate(isImage(name), name); }

    void tap(const QString& text) { tapAt(pointOf(text)); }
    void tapPart(const QString& part) { tapAt(locate(isTextContaining(part), part)); }
    void tapImage(const QString& name) { tapAt(pointOfImage(name)); }
    // The one nearest to a text, such as the button in that text's row.
    void tapImageNear(const QString& name, const QString& text);
    void tapAt(QPointF point, Millis held = 0ms);
    // As a quick script taps: within one frame, and the replies it brings are in before the next. The timers set just
    // before, such as those of keystrokes, are still waiting when this returns.
    void tapWithinAFrame(QPointF point);

    // Comes to a stop before it lets go, so nothing coasts.
    void drag(QPointF from, QPointF to);
    // Lets go at full speed.
    void swipe(QPointF from, QPointF to);
    // Turns the mouse's wheels by notches, as the window hands them on: down and right bring up what lies that way.
    void turnWheel(QPointF at, double notchesDown, double notchesRight = 0);
    // Drags the list, downwards first, until the text lies clear of the bars.
    void scrollTo(const QString& text);
    void scrollToImage(const QString& name);

    // Into the field that has the keyboard; a line break is the return key.
    void type(const QString& text);
    void replaceText(const QString& text);

    void wait(Millis duration);
    // Delivers the replies that are not held, and lets time pass until nothing has moved for half a second.
    void settle();

    QImage screenshot() const;

private:
    void powerOn();
    void powerOff();
    void skipFirstRun() const;
    void step();
    void slide(QPointF from, QPointF to, int frames);
    void scrollUntil(const LeafTest& test, const QString& description);
    QPointF locate(const LeafTest& test, const QString& description) const;

    Community& community_;
    PhoneSetup setup_;
    QStringList standIns_;
    std::unique_ptr<QTemporaryDir> storage_ = std::make_unique<QTemporaryDir>();
    std::unique_ptr<ManualTicker> ticker_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<App> app_;
    Lifetime lifetime_;
};

}  // namespace tollundra
