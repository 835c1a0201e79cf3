#include "media/more/more_screen.h"

#include "core/app_info.h"
#include "core/edition.h"
#include "core/globals.h"
#include "core/text/html.h"
#include "core/text/placeholders.h"
#include "framework/lists/settings_rows.h"
#include "framework/screen_names.h"
#include "media/more/api.h"
#include "platform/device/build_settings.h"
#include "platform/device/mail.h"
#include "platform/device/opener.h"

namespace tollundra::media {
namespace {

void tellAFriend() {
    const auto [subject, body] =
        appInfo().email_tell_t.value_or(MailTemplate{"Check out <appname>", "<appname>: <applink>"});
    const QString link = htmlEscape(buildSettings().storePage);
    mailComposer().compose({.subject = fillPlaceholders(subject, {{"appname", editionName()}}),
                            .htmlBody = fillPlaceholders(body, {{"appname", editionName()}, {"applink", link}})});
}

void rateThisApp() {
    // The next start takes this over into appdata().
    File::documents("hasRated.txt").write("true");
    openAddress(buildSettings().reviewPage);
}

void contactUs() {
    mailComposer().compose({.to = {buildSettings().supportAddress}, .subject = "Contact"});
    if (globals().moderator) api::hasEmailedExpress();
}

}  // namespace

MoreScreen::MoreScreen()
    : FramedScreen(screens::kMore, {.title = "More", .barScrollsList = false, .keepsLayerOrder = true}),
      table_(addTable({.bottomPadding = 40})) {
    appendAction("About", "about", [this] { goDeeper(screens::kAbout); });
    appendSpacer();
    appendAction("Follow us", "twitter", [this] { goDeeper(screens::kTwitterPage); });
    appendAction("Like us on facebook", "facebook", [this] { goDeeper(screens::kFacebookPage); });
    appendAction("Tell a friend", "tellafriend", tellAFriend);
    appendAction("Rate this app", "ratethisapp", rateThisApp);
    appendAction("Other apps", "appstore", [] { openAddress(buildSettings().otherAppsPage); });
    appendSpacer();
    if (globals().moderator) {
        appendAction("Contact us express", "contactusexpress", contactUs);
    } else {
        appendAction("Contact us", "contactus", contactUs);
    }
}

void MoreScreen::appendAction(const QString& label, const QString& icon, std::function<void()> action) {
    RowLook look = kClearRowLook;
    look.textLeft = 50;
    table_.insertRow<MenuRow>(MenuItem{.label = label,
                                       .icon = RowIcon{"more-" + icon + ".png", {34, 34}},
                                       .accessory = kWhiteArrow,
                                       .onChosen = {*this, std::move(action)}},
                              look);
}

void MoreScreen::appendSpacer() {
    RowLook look = kClearRowLook;
    look.height = 30;
    table_.insertRow<HeadingRow>(QString(), look);
}

}  // namespace tollundra::media
