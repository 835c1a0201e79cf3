/*
 * Shares an upload or copies its link, after turning away the categories that must stay inside the
 * app. Sharing prefers the system's sheet and asks whether to send the first picture or all.
 * Without a sheet it offers Facebook, Twitter and mail, whose texts come from the server's
 * templates or from the defaults here. The alerts answer later, so their callbacks keep a
 * reference to the page and are registered with the page as owner.
 */
#include "uploadpage/sharing.h"

#include "core/alerts/alerts.h"
#include "core/app_info.h"
#include "core/display/touch_blocker.h"
#include "core/edition.h"
#include "core/records/upload_images.h"
#include "core/text/cuts.h"
#include "core/text/html.h"
#include "core/text/placeholders.h"
#include "platform/device/build_settings.h"
#include "platform/device/device_facts.h"
#include "platform/device/mail.h"
#include "platform/device/pasteboard.h"
#include "platform/device/social.h"
#include "protocol/share_code.h"
#include "uploadpage/upload_page.h"
#include "uploads/sections.h"

namespace tollundra::uploadpage {
namespace {

using namespace uploads::category;

// For a server that sends no templates.
constexpr char kDefaultMessage[] = "I just found '<seedname>' in the app Tollundra. Check it out!";
constexpr char kDefaultSubject[] = "Check this out!";

// The size test matters for an empty list too, which resize(1) would fill with an empty File.
std::vector<File> firstOf(std::vector<File> files) {
    if (files.size() > 1) files.resize(1);
    return files;
}

// Discussions and private uploads are tested first and share one word. A category that is not in
// the table falls back to "upload".
QString sheetKindWord(const QString& category) {
    if (isDiscussion(category) || category == kPrivate) return "thread";
    const QHash<QString, QString> words{
        {kSeeds, "seed"}, {kCreations, "creation"}, {kSkins, "skin"}, {kServers, "server"}};
    return words.value(category, "upload");
}

void showSheet(const UploadRecord& upload, std::vector<File> images, const QRectF& anchor) {
    const BuildSettings& settings = buildSettings();
    shareSheet().show(
        {.message = "I just found great " + sheetKindWord(upload.category) + " in the app Tollundra Pro. Check it out!",
         .link = deviceFacts().isAndroid() ? settings.proAndroidStorePage : settings.proAppStorePage,
         .images = std::move(images)},
        anchor);
}

void postOnFacebook(const UploadRecord& upload) {
    const QString kind = upload.category == kCreations ? "creation" : upload.category == kForum ? "thread" : "seed";
    const PostTemplate pattern = appInfo().fb_share_t.value_or(PostTemplate{kDefaultMessage});
    SocialPost post{.message = fillPlaceholders(pattern.message, {{"seedname", upload.seed}, {"uploadtype", kind}}),
                    .link = buildSettings().facebookShareLink};
    // The post goes out without a picture if the thumbnail's file does not exist.
    if (const File thumbnail = thumbnailFile(upload); thumbnail.exists()) post.images = {thumbnail};
    facebook().compose(post);
}

void tweet(UploadPage& page) {
    const QString& title = page.upload().seed;
    // A title of 15 characters goes out whole; from 16 on it is cut with a limit of 14 and ends in
    // two dots.
    const QString name = characterCount(title) > 15 ? cutToCharacters(title, 14, "..") : title;
    const PostTemplate pattern = appInfo().tw_share_t.value_or(PostTemplate{kDefaultMessage});
    const QString message =
        fillPlaceholders(pattern.message, {{"seedname", name}, {"apptype", creator::getAppType() ? "Pro" : "Lite"}});

    // The blocker is removed only by the callback given to compose(), so any change here must keep
    // a way to that callback, or touches stay blocked.
    Rect& blocker = creator::makePreventTouch();
    twitter().compose(blocker, {message, pattern.link, firstOf(page.pictures().uploadedFiles())},
                      [&blocker] { blocker.remove(); });
}

// The title is escaped because the body is HTML; an ampersand in it would otherwise be read as
// markup. The server's pattern is used for seeds only, and other categories get the fixed text
// with both store links.
QString mailBody(const UploadRecord& upload, const QString& seedPattern) {
    const QString name = htmlEscape(upload.seed);
    if (upload.category != kSeeds) {
        return "Hey,<br>I just found the upload '" + name +
               "' in the app <b>Tollundra Pro</b>. Check it out!!<br><br>App link iOS: " +
               htmlEscape(buildSettings().proAppStorePage) +
               " - Android: " + htmlEscape(buildSettings().proAndroidShortLink);
    }
    // Any platform other than these two is called the PC version.
    const QHash<QString, QString> devices{{"iOS", "Pocket Edition"}, {"Xbox", "Xbox version"}};
    return fillPlaceholders(seedPattern,
                            {{"seedname", name}, {"device", devices.value(upload.platform, "PC version")}});
}

// The template's placeholders are for its body: the subject goes out as the server wrote it.
void mail(UploadPage& page) {
    const MailTemplate pattern = appInfo().email_share_t.value_or(MailTemplate{kDefaultSubject, kDefaultMessage});
    mailComposer().compose({.subject = pattern.subject,
                            .htmlBody = mailBody(page.upload(), pattern.body),
                            .attachments = page.pictures().uploadedFiles()});
}

void offerSheet(UploadPage& page, const QRectF& anchor) {
    // The anchor is copied because the choice comes after this function has returned. The files
    // are asked for at that moment too, so the list is the one that holds when the user chooses.
    const auto onChoice = [&page, anchor](AlertEvent choice) {
        const std::vector<File> images = page.pictures().uploadedFiles();
        // Buttons count from 1 in the order of their labels. Cancel is 3 and matches neither test,
        // so it does nothing.
        if (choice.clicked(1)) showSheet(page.upload(), firstOf(images), anchor);
        if (choice.clicked(2)) showSheet(page.upload(), images, anchor);
    };
    creator::showAlert("Share", "Share first image or all?", {"First", "All", "Cancel"}, {page, onChoice});
}

void offerComposers(UploadPage& page) {
    // Close is the fourth button and has no branch, so it just ends the alert.
    const auto onChoice = [&page](AlertEvent choice) {
        if (choice.clicked(1)) postOnFacebook(page.upload());
        if (choice.clicked(2)) tweet(page);
        if (choice.clicked(3)) mail(page);
    };
    creator::showAlert("Share", "Share this upload by", {"Facebook", "Twitter", "Email", "Close"}, {page, onChoice});
}

}  // namespace

// The category is checked before the way of sharing is chosen, so the refusals hold for the sheet
// and the composers alike.
void shareUpload(UploadPage& page, const QRectF& anchor) {
    if (page.upload().category == kModerators) {
        creator::showAlert("", "Can not share moderator uploads.");
    } else if (page.upload().category == kReport) {
        creator::showAlert("", "Can not share reports.");
    } else if (shareSheet().isAvailable()) {
        offerSheet(page, anchor);
    } else {
        offerComposers(page);
    }
}

// The pending state is tested first, so a pending moderator upload gets the message about
// approval. The pasteboard is left untouched in each of the refused cases.
void copyLink(const UploadPage& page) {
    const UploadRecord& upload = page.upload();
    if (upload.status == UploadStatus::Pending) {
        creator::showAlert("Upload pending", "The upload has to be approved in order to have an upload link.");
    } else if (upload.category == kModerators) {
        creator::showAlert("Moderator upload", "Moderator uploads can not be copied to other sections.");
    } else if (upload.category == kReport) {
        creator::showAlert("Report upload", "Report uploads can not be copied to other sections.");
    } else {
        const QString url = shareLink(page.record().id.text());
        pasteboard().copy(url);
        creator::showAlert("Copied!", "Upload URL has been copied to pasteboard (" + url + "). Paste to share.");
    }
}

}  // namespace tollundra::uploadpage
