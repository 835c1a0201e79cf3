// The maker's pages on the social networks, shown under the app's toolbar.
#pragma once

#include "framework/screen/screen.h"

namespace tollundra::media {

// The web view is part of the screen, so it slides with it and goes with it on every way out.
class WebPageScreen : public Screen {
protected:
    WebPageScreen(QString name, const QString& title, const QString& address);
};

class FacebookPageScreen : public WebPageScreen {
public:
    FacebookPageScreen();
};

class TwitterPageScreen : public WebPageScreen {
public:
    TwitterPageScreen();
};

}  // namespace tollundra::media
