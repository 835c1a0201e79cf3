// The app in its window, on a platform with the desktop's services.
#pragma once

#include "app/app.h"
#include "app/launch/data_folders.h"
#include "app/launch/options.h"
#include "platform/desktop/desktop_services.h"
#include "platform/platform.h"
#include "platform/window/window.h"

namespace tollundra {

class DesktopApp : Lifetime {
public:
    // Starts the app and shows the window. The settings name a site, and the ticker outlives the app.
    DesktopApp(const Options& options, const DataFolders& folders, SettingValues settings, Ticker& ticker);

    // The program was launched again, with a link, a notification whose notice was clicked, or neither.
    void relaunch(const LaunchOptions& launch);

    Window& window() { return window_; }
    DesktopServices& desktop() { return static_cast<DesktopServices&>(platform_.services()); }

private:
    void connectWindow();

    Platform platform_;
    Window window_;
    App app_;
};

}  // namespace tollundra
