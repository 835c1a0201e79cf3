// The build's settings, for the running edition and system. assets/settings.ini holds their values and says what each
// is for. To add one, add a line there and a line here. Keys are never logged.
#pragma once

#include "platform/device/setting_values.h"

namespace tollundra {

// Turns the setting values into typed fields, all filled while the object is constructed. Each
// initializer asks values_ for its value, mostly by key and as text, an address or a list. The key
// string picks the value, not the field's name, so renaming a field changes nothing in the
// settings, while changing the string does.
class BuildSettings {
    SettingValues values_;  // First, because the fields are read from it.

public:
    // The fields read the member, not the parameter, which has been moved from by then.
    explicit BuildSettings(SettingValues values) : values_(std::move(values)) {}

    // Follows from the edition and has no key of its own.
    bool isPaidApp = values_.edition() == Edition::Pro;

    // Callers append a path directly, as the push queue's fetch request does, so the closing slash
    // matters.
    QString site = values_.site();  // Ends in "/".
    QString appScriptFile = values_.address("appScriptFile");
    QString udidRequestKey = values_.text("udidRequestKey");
    QString imageUploadUrl = values_.address("imageUploadUrl");
    QString imageUploadKey = values_.text("imageUploadKey");
    QString profilePictureUploadUrl = values_.address("profilePictureUploadUrl");
    QString profilePictureUploadKey = values_.text("profilePictureUploadKey");
    QStringList usertagAdminUdids = values_.list("usertagAdminUdids");
    QString supportAddress = values_.text("supportAddress");

    // toLongLong() gives 0 for text that is empty or not a number, so 0 stands for no usable id.
    qint64 appleAppID = values_.text("appleAppID").toLongLong();
    QString appIdentifier = values_.text("appIdentifier");
    QString storePage = values_.address("storePage");
    // Looked up twice: the value of "reviewPageId" is itself the name of a key, and that key's
    // text ends the address. If it holds "appIdentifier", the page ends in the app's identifier.
    QString reviewPage = values_.address("reviewPage") + values_.text(values_.text("reviewPageId"));
    QString otherAppsPage = values_.address("otherAppsPage");
    QString proAppStorePage = values_.address("proAppStorePage");
    QString proAndroidStorePage = values_.address("proAndroidStorePage");
    QString proAndroidShortLink = values_.address("proAndroidShortLink");

    // Names ending in "Root" end in "/".
    QString resizeProxyUrl = values_.address("resizeProxyUrl");
    QString imageHostRoot = values_.address("imageHostRoot");
    QString imageHostClientId = values_.text("imageHostClientId");
    QString videoSiteRoot = values_.address("videoSiteRoot");
    QString videoFeedRoot = values_.address("videoFeedRoot");
    QString youtubeKey = values_.text("youtubeKey");
    QString gameSiteRoot = values_.address("gameSiteRoot");
    QString gamercardRoot = values_.address("gamercardRoot");
    QString partnerSiteRoot = values_.address("partnerSiteRoot");
    // Read as plain text, as supportAddress is, and not through address() like the pages and
    // roots.
    QString partnerServerAddress = values_.text("partnerServerAddress");
    QStringList partnerMinigames = values_.list("partnerMinigames");

    QString twitterRoot = values_.address("twitterRoot");
    QString twitterPage = values_.address("twitterPage");
    QString facebookRoot = values_.address("facebookRoot");
    QString facebookPage = values_.address("facebookPage");
    QString facebookShareLink = values_.address("facebookShareLink");
    QString facebookAppId = values_.text("facebookAppId");

    QString leaderboardId = values_.text("leaderboardId");
    QString pushSender = values_.text("pushSender");
    QString adAppId = values_.text("adAppId");
    QString adSignature = values_.text("adSignature");

    QString environment = values_.text("environment");
    QStringList simulatorGlobals = values_.list("simulatorGlobals");  // each "name=value"
};

// The reference is const because the fields are public and not const themselves: callers can read
// them but not assign to them.
const BuildSettings& buildSettings();

}  // namespace tollundra
