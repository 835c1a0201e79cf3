// From the launch to the first screen: the splash stays until the server's settings are in and the masks are drawn.
#pragma once

#include "app/launch_options.h"
#include "app/start/splash.h"
#include "core/app_info.h"

namespace tollundra {

class LogIn;
class PushReceiver;

class StartUp : Lifetime {
public:
    StartUp(LaunchOptions launch, LogIn& logIn, PushReceiver& pushReceiver);

private:
    void applyAppInfo(AppInfo info);
    void finishStartUp();
    void openFirstScreen();
    void followNotification(const PushNotification& notification);
    void admitTestUser();
    void checkAnnouncement();

    LaunchOptions launch_;
    LogIn& logIn_;
    PushReceiver& pushReceiver_;
    Scoped<Splash> splash_;
};

}  // namespace tollundra
