// The state that every part of the app shares: layout sizes, the running app's own state and the logged-in user.
// The server's settings are appInfo(), the user's stored ones appdata(), and the device's own deviceFacts().
#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>

#include "platform/files.h"
#include "platform/listeners.h"

namespace tollundra {

class Image;

inline constexpr QColor kDefaultUIColor{0, 30, 49};
inline constexpr double kServerImagesMaskHeight = 140;
inline constexpr int kBackgroundsAmount = 15;
inline constexpr std::array kPossibleDefaultSections{"PC", "iOS", "Console"};

struct AccountSettings {
    std::optional<bool> statusBadge;  // Whether others see that the user is online. Empty until the server has said.
};

// The defaults describe a user who is logged out.
struct OwnUser {
    bool gamecenter = false;  // Somebody is logged in.
    QString udid;
    QString nickname;
    QString usertag;  // without "@"
    QString avatar_code;
    QString userbios;
    std::optional<int> uploadsAmount;  // Set through creator::setUploadsAmount().
    bool moderator = false;
    AccountSettings accountSettings;
    QString gamecenterNickname;
    QString pushtoken;
};

struct HelpQuestion {
    QString rowid;
    QString label;
};

struct Globals : OwnUser {
    explicit Globals(double screenWidth);

    const double scaleFrom320;  // How much layouts designed for a width of 320 grow.
    const double headerMaxWidth;
    const QSizeF slideViewSize;
    const double bannerHeight;

    QColor UIDefaultColor = kDefaultUIColor;  // The current section's colour for bars, set at every screen change.
    QColor UIDefaultColorSolid() const { return QColor::fromRgb(UIDefaultColor.rgb()); }

    File bgPath = File::asset("bg1.jpg");
    Ref<Image> bgMain;  // The background under all screens.

    int session = 0;          // Counts the screens built. Replies to requests of an earlier one are dropped.
    bool firstLaunch = true;  // Until the first screen has been chosen.
    QString defaultPlatform = "iOS";

    QString menuSearchLabel;
    double menuListPos = 0;
    int ppSelfNr = 0;        // Part of the cache name of the user's own profile picture.
    bool didTapURL = false;  // The page being opened was reached through a link in a text.
    std::optional<HelpQuestion> help;
    int errorOccurange = 0;  // How often fetching a notification's user has failed.
    Handle slideAnimation;   // The one that any slideshow started last.
};

Globals& globals();

}  // namespace tollundra
