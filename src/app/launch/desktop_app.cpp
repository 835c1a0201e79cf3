/*
 * Builds the desktop platform, the window and the app in that order, then wires them together and
 * announces the start. Minimizing and restoring the window become the push service's away state
 * and a resume event, and badge changes flow back into the title. A later launch arrives through
 * `relaunch` and is passed on as system events.
 */
#include "app/launch/desktop_app.h"

#include <QDateTime>

#include "core/edition.h"
#include "platform/desktop/launcher_count.h"

namespace tollundra {
namespace {

std::unique_ptr<Services> makeServices(const Options& options, const DataFolders& folders, SettingValues settings) {
    auto services = std::make_unique<DesktopServices>(folders.root, options.device, BuildSettings(std::move(settings)),
                                                      options.player);
    // Signing out here comes before the platform and the app exist, so the app starts with nobody
    // signed in.
    if (options.signedOut) services->gameNetwork().players().signOut();
    return services;
}

}  // namespace

DesktopApp::DesktopApp(const Options& options, const DataFolders& folders, SettingValues settings, Ticker& ticker)
    : platform_({.screenSize = options.device.screenSize,
                 .folders = folders.paths,
                 .randomSeed = static_cast<quint32>(QDateTime::currentSecsSinceEpoch())},
                ticker, makeServices(options, folders, std::move(settings))),
      window_(editionName()),
      app_({.link = options.link, .notification = options.notification}) {
    // Connected before the start is announced, so that a badge set during the start already
    // reaches the title.
    connectWindow();
    systemEvents().onStart.notify();
    window_.show();
}

// The window comes forward even when the launch brings nothing. An empty link is not announced.
void DesktopApp::relaunch(const LaunchOptions& launch) {
    window_.bringToFront();
    if (!launch.link.isEmpty()) systemEvents().onOpenLink.notify(launch.link);
    if (launch.notification) systemEvents().onOpenNotification.notify(*launch.notification);
}

// The window stands for the app's icon too: its title carries the badge, as does the launcher.
void DesktopApp::connectWindow() {
    window_.onMinimized.add(*this, [this] { desktop().push().setAway(true); });
    window_.onRestored.add(*this, [this] {
        // Away is cleared before the resume event, so those who hear it find the app present
        // again.
        desktop().push().setAway(false);
        systemEvents().onResume.notify();
    });
    // The plain title is captured once, so counts do not pile up: for "App", 3 gives "(3) App",
    // then 5 gives "(5) App", and 0 gives "App" again.
    desktop().push().onBadgeChanged.add(*this, [this, title = window_.windowTitle()](int count) {
        window_.setWindowTitle(count > 0 ? QString("(%1) %2").arg(count).arg(title) : title);
        showLauncherCount(count);
    });
}

}  // namespace tollundra
