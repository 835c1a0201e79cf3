/*
 * Assembles the app: App holds a Shell, whose members are the long-lived parts and whose
 * constructor connects them to the system's events. Start and resume both lead to
 * enterForeground(), which logs in, clears the badge and starts an advertising session. The order
 * of the members matters for building and for tearing down.
 */
#include "app/app.h"

#include "app/links.h"
#include "app/login/log_in.h"
#include "app/push/push_receiver.h"
#include "app/screen_table.h"
#include "app/start/start_up.h"
#include "core/core.h"
#include "framework/hooks.h"
#include "framework/scenwright.h"
#include "platform/device/advertising.h"
#include "platform/device/build_settings.h"
#include "platform/device/system_events.h"
#include "platform/display/display.h"
#include "uploads/posting/upload_window.h"

namespace tollundra {

// Owns the roots of the layers and the app's own long-lived objects, and hands the system's events to them.
class App::Shell : Lifetime {
public:
    // The body runs after all members are built, so whatever StartUp's constructor does comes
    // before the screens are registered and the listeners added.
    explicit Shell(LaunchOptions launch) : startUp_(std::move(launch), logIn_, pushReceiver_) {
        registerScreens(scenwright_);
        hooks_.openUploadWindow = {*this, uploads::makeWindow};
        advertising().onShown.add(*this, [] { creator::dispatchEvent(kAdLoaded); });
        systemEvents().onStart.add(*this, [this] { enterForeground(LogIn::Occasion::Start); });
        systemEvents().onResume.add(*this, [this] {
            enterForeground(LogIn::Occasion::Resume);
            creator::dispatchEvent(kUpdateAppActivity);
        });
        systemEvents().onOpenLink.add(*this, [](const QString& link) {
            if (!globals().firstLaunch) handleAppLink(link);
        });
        systemEvents().onOpenNotification.add(*this, &PushReceiver::follow);
    }

    // What is on the stage goes first, while everything that it may call still exists.
    ~Shell() {
        // A destructor's body runs before any member is destroyed, which is why both calls stand
        // here.
        stage().removeChildren();
        display().freeRemoved();
    }

private:
    void enterForeground(LogIn::Occasion occasion) {
        logIn_.connect(occasion);
        push().setBadge(0);
        advertising().startSession(buildSettings().adAppId, buildSettings().adSignature);
    }

    // Built from top to bottom and destroyed in reverse. startUp_ must stay below logIn_ and
    // pushReceiver_, which its constructor is given.
    Core core_;
    Hooks hooks_;
    Scenwright scenwright_;
    LogIn logIn_;
    PushReceiver pushReceiver_;
    StartUp startUp_;
};

App::App(LaunchOptions launch) : shell_(std::make_unique<Shell>(std::move(launch))) {}

// Defined here because unique_ptr can delete a Shell only where the class is complete.
App::~App() = default;

}  // namespace tollundra
