/*
 * Leads from a notification to the screen for its subject, looking that subject up on the server
 * where needed. goTo starts an Errand, and follow picks the route by kind; the errand owns the
 * requests and waits made on the way. A route finishes either by opening a screen or by calling
 * errand.end(), after which it may show an alert. Conversations take the longest route, since they
 * wait for the log-in and may need the user's own summary too.
 */
#include "messages/go_to_notification.h"

#include "core/alerts/confirm.h"
#include "core/app_events.h"
#include "core/globals.h"
#include "core/network/shared_upload.h"
#include "framework/people/conversation_link.h"
#include "framework/people/profile_link.h"
#include "framework/screen/errand.h"
#include "framework/screen/screen.h"
#include "messages/notification_targets.h"
#include "messages/router_api.h"
#include "platform/device/build_settings.h"
#include "platform/device/mail.h"
#include "platform/device/opener.h"
#include "platform/native/keyboard.h"
#include "platform/time/timers.h"

namespace tollundra::messages {
namespace {

constexpr auto kLongestWaitForLogIn = 10s;

void reportRefusal(api::PmRefusal refusal) {
    if (refusal == api::PmRefusal::DoesNotExist) {
        creator::showAlert("No PM session", "This PM session has been closed and does no longer exist.");
        return;
    }
    creator::showAlert("Can not enter PM session",
                       "You can no longer enter this PM session. Either because you have unfollowed one of the users "
                       "participating or because it is a Group PM and you have left it.\n\n"
                       "Please try refollowing the users again or create a new Group PM.");
}

void reportMissingUser() {
    const auto mailSupport = [] {
        mailComposer().compose({.to = {buildSettings().supportAddress},
                                .subject = "Error",
                                .htmlBody = "Please describe the issue you are seeing."});
    };
    // The old count is compared, then raised: the first failure sees 0 and offers only "Ok", the
    // second sees 1 and adds "Email".
    const bool hasHappenedBefore = globals().errorOccurange++ > 0;
    creator::confirm("Error",
                     "There seems to have been an issue with fetching the user from the notification. Try searching "
                     "the user up manually instead.\n\nIf this issue is reoccurring please let us know via email and "
                     "we'll look into it as soon as possible.",
                     hasHappenedBefore ? QStringList{"Ok", "Email"} : QStringList{"Ok"}, {stage(), mailSupport});
}

OnFailure ending(Errand& errand) {
    // The errand is captured by reference, so this callback is meant for requests which that same
    // errand owns.
    return [&errand] { errand.end(); };
}

void withUser(Errand& errand, const QString& udid, const std::function<void(const UserSummary&)>& open) {
    const auto onReply = [&errand, open](const std::optional<UserSummary>& user) {
        if (user) return open(*user);
        // The errand ends before the alert is shown, as in the other routes that open nothing.
        errand.end();
        reportMissingUser();
    };
    api::getUserInfo(errand, udid, onReply, ending(errand));
}

void findConversation(Errand& errand, const NotificationCustom& custom) {
    // One handler serves both the server's answer and the refusal decided locally below, so both
    // end the errand and report alike.
    const auto onReply = [&errand](const api::PmLookUp& result) {
        if (const auto* refusal = std::get_if<api::PmRefusal>(&result)) {
            errand.end();
            reportRefusal(*refusal);
        } else if (isOnNotificationList()) {
            openConversation(std::get<PmSession>(result), screens::kNotifications);
        } else {
            // Away from the notification list the conversation opens over the user's own profile,
            // whose summary has to be fetched first. The session is copied into the callback,
            // because `result` is only a reference.
            withUser(errand, globals().udid, std::bind_front(openConversationOverProfile, std::get<PmSession>(result)));
        }
    };
    // The message may be for somebody who used this device before.
    if (custom.udid != globals().udid) return onReply(api::PmRefusal::NoAccess);
    api::getPmSessionBySessionid(errand, custom.sessionid, onReply, ending(errand));
}

void followMessage(Errand& errand, const NotificationCustom& custom) {
    if (globals().gamecenter) return findConversation(errand, custom);
    // The timer merely stops the errand from blocking; the listener stays. A log-in after 4
    // seconds cancels the timer, while one after 12 seconds can still lead to the conversation.
    const Handle patience = after(errand, kLongestWaitForLogIn, [&errand] { errand.stopBlocking(); });
    creator::listenOnce(errand, kGotGamecenterInfo, [&errand, custom, patience] {
        patience.cancel();
        errand.remove();
        // The lookup gets a new errand, as the waiting one may have stopped blocking already.
        Errand::start([custom](Errand& next) { findConversation(next, custom); });
    });
}

void followUpload(Errand& errand, const NotificationCustom& custom) {
    fetchSharedUpload(errand, custom.id, openUpload, [&errand, reset = custom.resetAppOnFailure] {
        // With the reset flag, the upload list is itself the screen that finishes the route, so
        // end() is not called.
        if (reset) return returnToUploadList();
        errand.end();
    });
}

void followReport(Errand& errand, const NotificationCustom& custom) {
    const auto show = [&errand](const QString& answer) {
        errand.end();
        creator::showAlert("", answer);
    };
    api::getResolveMessageOfReport(errand, custom.id, show, ending(errand));
}

// Cases that return have handed the errand on or opened a screen; those that break reach
// errand.end(). An ad breaks because a web address opens no screen of the app. goTo has already
// turned away Warning and Other.
void follow(NotificationKind kind, const NotificationCustom& custom, Errand& errand) {
    switch (kind) {
        case NotificationKind::Snapshot: return openSnapshots();
        case NotificationKind::News: return openNews();
        case NotificationKind::Pm: return followMessage(errand, custom);
        case NotificationKind::Seed: return followUpload(errand, custom);
        case NotificationKind::ReportNotif: return followReport(errand, custom);
        case NotificationKind::User: return withUser(errand, custom.user, goToProfile);
        case NotificationKind::Ad: openWebAddress(custom.url); break;
        case NotificationKind::Warning:
        case NotificationKind::Other: break;
    }
    errand.end();
}

}  // namespace

void goTo(NotificationKind kind, const NotificationCustom& custom) {
    if (kind == NotificationKind::Warning || kind == NotificationKind::Other) return ensureFirstScreen();
    clearKeyboardFocus();
    creator::dispatchEvent(kRemoveNotificationPopup, {.animate = false});
    // bind_front stores a copy of `custom`, so the errand does not rely on the caller's object.
    Errand::start(std::bind_front(follow, kind, custom));
}

// The way back leads to the screen that shows, which is not always the one that `page` names.
void goToProfile(const UserSummary& user) {
    // The properties are copied before the update, so `page` and the old count both come from
    // before it: 3 taps become 4. The keys are inserted before the change of screen begins.
    const SceneProperties tops = creator::getSceneProperties();
    creator::update({.taps = tops.taps + 1});
    SceneValues keys = profileKeys(user);
    keys.prevScene = hasFirstScreen() ? scenwright::currentName() : tops.page;
    creator::insert(keys);
    leaveFor(screens::kProfile, Effect::OverFromRightNew);
}

}  // namespace tollundra::messages
