// The sample's players and who follows whom.
#include <QRegularExpression>

#include "scenery/scenery.h"
#include "server/model/social.h"
#include "server/sample/sample.h"

namespace tollundra::server {
namespace {

using namespace std::chrono_literals;

constexpr int kModerators = 2;
constexpr int kGreeters = 4;
constexpr std::chrono::days kCommunityAge(200);
// Made-up players never report back, so those who are to stay online were last active in the future.
constexpr std::chrono::minutes kStayingOnline = std::chrono::days(3650);

QString avatarCode(const QImage& face) {
    QString code;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) code += face.pixelColor(x, y).name().mid(1).toUpper() + '#';
    }
    return code;
}

// No device is tied to a sample player, so nobody can act as one.
void addPlayer(Sample& sample, const QJsonValue& entry) {
    static const QRegularExpression kNotInUsertags("[^a-z0-9_]");
    const int index = static_cast<int>(sample.players.size());
    const QString nickname = entry["nickname"].toString();
    const QString usertag = nickname.normalized(QString::NormalizationForm_D).toLower().remove(kNotInUsertags);
    const Context& context = sample.context;
    const User user = createUser(context.at(context.ago(kCommunityAge)),
                                 {.udid = "sample:" + usertag,
                                  .nickname = nickname,
                                  .usertag = usertag,
                                  .avatar = avatarCode(scenery::face(index + 1)),
                                  .bios = entry["bios"].toString(),
                                  .moderator = index < kModerators},
                                 {});

    const QString gamerName = QString(nickname).remove(' ');
    const auto perhapsLinked = [&](int percent) { return sample.chance(percent) ? gamerName : QString(); };
    const QString xboxName = perhapsLinked(30);
    const QString mojangName = perhapsLinked(60);
    const QString psnName = perhapsLinked(20);
    const auto idle = index % 3 == 0 ? -kStayingOnline : std::chrono::minutes(sample.between(5, 4000));
    context.db.run(
        "UPDATE users SET greeter = ?, active_at = ?, gamecenter_name = ?, xbox_name = ?, mojang_name = ?, psn_name = "
        "? "
        "WHERE id = ?",
        index < kGreeters, context.ago(idle), gamerName, xboxName, mojangName, psnName, user.id);
    sample.players.push_back(user);
}

// Players who post nothing, only follow the moderators and play the mini games, and never leave: enough of them that
// lists of followers, of who is online and of highscores have several pages.
void addLurkers(Sample& sample) {
    const Context context = sample.context.at(sample.context.ago(kCommunityAge));
    int face = static_cast<int>(sample.players.size());
    for (const QString noun : {"Pick", "Torch", "Anvil", "Ghast", "Raft", "Squid", "Lynx", "Moth", "Kiln", "Quill"}) {
        for (const QString adjective :
             {"Dozy", "Shy", "Chilly", "Muddy", "Jolly", "Wee", "Swift", "Foggy", "Sunny", "Brave"}) {
            const QString usertag = (adjective + noun).toLower();
            const User lurker = createUser(context,
                                           {.udid = "sample:" + usertag,
                                            .nickname = adjective + noun,
                                            .usertag = usertag,
                                            .avatar = avatarCode(scenery::face(++face))},
                                           {});
            for (int moderator = 0; moderator < kModerators; ++moderator)
                follow(context, lurker, sample.players[moderator]);
            context.db.run("UPDATE users SET active_at = ? WHERE id = ?", sample.context.ago(-kStayingOnline),
                           lurker.id);
            sample.lurkers.push_back(lurker);
        }
    }
}

// Everyone follows the first players and is followed by them; the rest are less and less known.
void addFollows(Sample& sample) {
    const Context context = sample.context.at(sample.context.ago(kCommunityAge));
    const int count = static_cast<int>(sample.players.size());
    for (int follower = 0; follower < count; ++follower) {
        for (int followed = 0; followed < count; ++followed) {
            const bool isSure = std::min(follower, followed) < kModerators;
            if (follower != followed && (isSure || sample.chance(5 + 200 / followed))) {
                follow(context, sample.players[follower], sample.players[followed]);
            }
        }
    }
    // They have no devices to hear of each other's uploads on.
    context.db.run("UPDATE follows SET notify = 0");
}

// Four of the six friends whom the desktop's Facebook stand-in gives everybody; the other two can be invited.
void addFacebookIds(const Sample& sample) {
    auto player = sample.players.begin() + kModerators;
    for (const QString fbid : {"1001", "1003", "1002", "1005"}) {
        sample.context.db.run("UPDATE users SET fbid = ? WHERE id = ?", fbid, (player++)->id);
    }
}

}  // namespace

void addSamplePlayers(Sample& sample) {
    const QJsonArray entries = sample.read("players").toArray();
    for (const auto& entry : entries) addPlayer(sample, entry);
    addLurkers(sample);
    addFollows(sample);
    addFacebookIds(sample);
}

}  // namespace tollundra::server
