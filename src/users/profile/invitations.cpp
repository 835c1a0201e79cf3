/*
 * Fills in two invitations to follow the logged-in user and hands them to the device's mail and
 * Twitter composers. The mail is joined as HTML from linked images and styled paragraphs, while
 * the tweet is a template from the app info with the nickname put in.
 */
#include "users/profile/invitations.h"

#include "core/app_info.h"
#include "core/display/touch_blocker.h"
#include "core/edition.h"
#include "core/text/html.h"
#include "core/text/placeholders.h"
#include "platform/device/build_settings.h"
#include "platform/device/device_facts.h"
#include "platform/device/mail.h"
#include "platform/device/social.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {
namespace {

// `size` is in the device's pixels.
QString linkedImage(const QString& link, const QString& siteFile, QSizeF size) {
    // Scales by screen units per pixel: with a screen height of 480 on a device 960 pixels high,
    // 200 by 200 becomes 100 by 100.
    const QSize shown = (size * screenHeight() / deviceFacts().pixelHeight).toSize();
    // The single arg() call fills its markers in one pass, so a percent sign inside a link is not
    // taken for another marker.
    return QString(R"(<a href="%1"><img src="%2" width="%3" height="%4"></a>)")
        .arg(htmlEscape(link), htmlEscape(creator::getSite() + siteFile), QString::number(shown.width()),
             QString::number(shown.height()));
}

// Escapes `text` alone, so `face` and `color` must be plain attribute values without quotes.
QString paragraph(const QString& text, const QString& face, const QString& color, int size) {
    return QString(R"(<font face="%1" color="%2" size="%3">%4</font>)")
        .arg(face, color, QString::number(size), htmlEscape(text));
}

}  // namespace

void inviteByMail() {
    const QString& nickname = globals().nickname;
    const BuildSettings& settings = buildSettings();
    const QStringList parts{
        linkedImage(deviceFacts().isAndroid() ? settings.proAndroidStorePage : settings.proAppStorePage,
                    "icon-tollundra(200x200).png", {200, 200}),
        paragraph("Follow " + nickname + " on Tollundra Pro?", "Roboto", "#282828", 5),
        paragraph("You have been invited to follow " + nickname +
                      " in the official Minecraft app Tollundra Pro, available on iOS and Android.",
                  "Roboto Light", "#727272", 2),
        linkedImage(userLink(globals().usertag), "invitationVisitBtn.png", {188, 70})};
    mailComposer().compose({.subject = "Invitation to Tollundra Pro",
                            .htmlBody = "<html><body><center>" + parts.join("<br><br>") + "</center></body></html>"});
}

void inviteOnTwitter() {
    const QString message =
        fillPlaceholders(appInfo().tw_invite_t.value_or(PostTemplate()).message, {{"username", globals().nickname}});
    Rect& blocker = creator::makePreventTouch();
    // The blocker stays up until the composer calls back; without the removal there, touches would
    // remain blocked.
    twitter().compose(blocker, {message, appInfo().tw_share_t.value_or(PostTemplate()).link},
                      [&blocker] { blocker.remove(); });
}

}  // namespace tollundra::users
