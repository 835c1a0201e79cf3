// The host's settings.json: the content tree, the server's own switches and what is handed on to the app.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <optional>
#include <vector>

#include "protocol/posting_limits.h"

namespace tollundra::server {

inline constexpr char kAllPlatforms[] = "All";
inline constexpr char kModeratorsSection[] = "Moderators";
inline constexpr char kPrivateSection[] = "Private";
inline constexpr char kSkinsSection[] = "Skins";

struct WorldType {
    QString name;
    QString filename;
};

struct Platform {
    QString name;
    // Never empty: a platform without versions has the one version "", which the app shows as the platform alone.
    QStringList versions;
    // The first is the default.
    std::vector<WorldType> worldTypes;
};

struct Section {
    QString name;
    QJsonArray color;
    bool hasBackground = false;
    std::vector<Platform> platforms;
};

// Where an upload stands. In a section with one platform, the platform is named like the section.
struct Place {
    QString category;
    QString platform;
    QString version;

    bool operator==(const Place&) const = default;
};

struct Settings {
    // Throws a Fault that says what is wrong.
    static Settings parse(const QJsonObject& file);

    // `wanted` as it is stored, or nothing when the tree has no such place. The version may always be "".
    std::optional<Place> resolve(Place wanted) const;

    // Everyone plays as one test user, without a game network.
    bool isTestMode() const { return app["set_gamecenter"] == false; }

    bool holdUploadsForApproval = false;
    QString uploadKey;
    std::vector<Section> sections;
    QJsonObject app;
    QStringList usertagAdminUdids;
    // Whether game servers on loopback, private and link-local addresses may be asked for their status.
    bool askPrivateGameServers = true;
    // Behind a reverse proxy, every player comes from the proxy's address.
    int connectionsPerAddress = 32;
    // As `app` gives them to the app.
    PostingLimits postingLimits;
};

}  // namespace tollundra::server
