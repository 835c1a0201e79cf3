#include "media/more/web_page_screens.h"

#include "framework/screen/framed_screen.h"
#include "framework/screen_names.h"
#include "platform/device/build_settings.h"
#include "platform/native/web_view.h"

namespace tollundra::media {

WebPageScreen::WebPageScreen(QString name, const QString& title, const QString& address) : Screen(std::move(name)) {
    add<WebView>(screenRect().adjusted(0, kBelowToolbar, 0, 0)).load(address);
    addBackButton(add<Toolbar>(title).contents(), *this, [this] { goBack(); });
}

FacebookPageScreen::FacebookPageScreen()
    : WebPageScreen(screens::kFacebookPage, "Facebook", buildSettings().facebookPage) {}

TwitterPageScreen::TwitterPageScreen() : WebPageScreen(screens::kTwitterPage, "Twitter", buildSettings().twitterPage) {}

}  // namespace tollundra::media
