// The server's settings, fetched once at start-up. The defaults stand until then, and for what the server leaves out.
#pragma once

#include <QColor>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "core/records/wire_id.h"
#include "platform/files.h"
#include "protocol/pictures.h"
#include "protocol/posting_limits.h"

class QJsonObject;

namespace tollundra {

// A branch of the content tree, such as Seeds or Skins.
struct Section {
    QString name;
    bool isListed = false;  // in the side menu
    QStringList platforms;
    QMap<QString, QStringList> versions;  // by platform
    bool custombg = false;
    std::optional<QColor> UIDefaultColor;
};

struct WorldType {
    QString type;      // The name that is shown and sent.
    QString filename;  // Its icon on the site.
    File localFile;    // Where the icon is kept.
    bool isDefault = false;
};

struct VideoChannel {
    QString name;
    QString thumbnailurl;
    QString channelname;
    bool checked = false;
};

struct VideoCategory {
    QString section;  // The navigation state's `section` while the category is chosen.
    QString label;
    QString by;
};

struct VideoChannels {
    std::vector<VideoChannel> partners;
    std::vector<VideoChannel> others;
    std::vector<VideoCategory> categories;
};

struct CompanionApp {
    QString label;
    QString img;     // The icon's address.
    QString scheme;  // Launches the app.
    QString link;    // Its store page.
    File icon;       // Where the icon is kept.
};

struct MiniGame : CompanionApp {
    WireId gameid;
    bool highscore = false;
};

struct AppRules {
    struct Rule {
        QString header;
        QString label;
    };

    QString introduction;
    std::vector<Rule> rules;
};

struct UploadLimit {
    int max_amount = PostingLimits{}.mostUploads;
    std::chrono::seconds within_time = PostingLimits{}.uploadWindow;
};

// The templates hold placeholders such as "<seedname>".
struct MailTemplate {
    QString subject;
    QString body;
};

struct PostTemplate {
    QString message;
    QString link;
};

struct InviteTemplate {
    QString name;
    QString caption;
    QString description;
    QString link;
    QString img_src;
    QString img_href;
};

struct AppInfo {
    std::chrono::milliseconds backgroundRefreshTime{60'000};  // between two activity pings
    std::chrono::milliseconds comment_refresh_rate{5000};
    std::chrono::milliseconds pm_polltime{5000};
    std::chrono::seconds networkTimeout{90};

    std::chrono::seconds comment_expire{1'209'600};  // Older comments can no longer be voted on.
    std::chrono::seconds commentExhaustTime = PostingLimits{}.commentWait;
    std::chrono::seconds downvoteExhaustTime = PostingLimits{}.downvoteWindow;
    std::chrono::seconds reportExhaustTime = PostingLimits{}.reportWindow;
    UploadLimit uploadExhaustData;
    int pm_amount_limit = 10;  // participants of a conversation

    qint64 imageSizeLimit = kDefaultImageSizeLimit;  // Larger files are refused.
    std::optional<qint64> maxImageUploadSize;        // Larger files are shrunk before they are sent.
    bool isGoogleResize = true;                      // Pictures are fetched through the resizing proxy,
    std::chrono::seconds imagesCacheTime{300};       // which may serve its copy for this long.

    int liveAppVersion = 0;
    QString liveAppVersionDots;
    QString liveAppVersionMsg;

    bool set_gamecenter = true;  // false is the server's test mode
    bool showAds = false;
    QString defaultSection = "all";
    QString seedExistsLabel;
    QStringList reportCommentReasons;
    QStringList reportUploadReasons;
    AppRules appRules;
    QSet<QString> moderators;  // player ids

    std::vector<Section> appSections;
    QMap<QString, QMap<QString, std::vector<WorldType>>> worldTypes;  // by section, then platform
    std::shared_ptr<VideoChannels> minecrafttvchannels = std::make_shared<VideoChannels>();  // never null
    std::vector<CompanionApp> otherApps;
    std::vector<MiniGame> miniGames;

    std::optional<MailTemplate> email_share_t;
    std::optional<MailTemplate> email_tell_t;
    std::optional<PostTemplate> fb_share_t;
    std::optional<PostTemplate> tw_share_t;
    std::optional<PostTemplate> tw_invite_t;
    std::optional<InviteTemplate> fb_invite_t;

    bool showQuorrel = false;
    bool isQuorrelOnline = true;
    QString quorrelDesc;

    // Null when there is none of that name.
    const Section* section(const QString& name) const;
    QStringList platformsOf(const QString& sectionName) const;
    QStringList versionsOf(const QString& sectionName, const QString& platform) const;
    std::vector<WorldType> worldTypesOf(const QString& sectionName, const QString& platform) const;

    // Appends the section that only moderators see, and tells whether it did: not twice, and not to an empty tree.
    bool addModeratorsSection();
};

AppInfo& appInfo();

// Empty when the reply has no sections, without which the app has nothing to show.
std::optional<AppInfo> parseAppInfo(const QJsonObject& reply);

}  // namespace tollundra
