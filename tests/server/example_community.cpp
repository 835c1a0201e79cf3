#include "server/example_community.h"

#include <QDirIterator>

#include "server/model/conversations.h"
#include "server/model/identity.h"
#include "server/model/posting.h"
#include "server/model/profile_pictures.h"
#include "server/model/push.h"
#include "server/model/reports.h"

namespace tollundra {

using namespace server;

ExampleCommunity::ExampleCommunity() {
    addPlayers();
    community.addUpload({.title = secret("Hidden cove", kViewers), .owner = player(kOwner), .category = "Private"});
    community.transact([&](const Context& context) {
        createUpload(context, Community::user(context, player(kOwner)),
                     {.place = {"Seeds", "iOS", ""}, .title = secret("Half sent", kOwner)});
    });
    community.addUpload({.owner = player(kOwner)});
    community.comment(player(kOwner), 1, secret("Mind the lava", kViewers));
    addContent();
}

void ExampleCommunity::addPlayers() {
    for (const auto& [caller, nickname] : std::map<Caller, QString>{{kOwner, "Owner"},
                                                                    {kFriend, "Friend"},
                                                                    {kBlocked, "Blocked"},
                                                                    {kStranger, "Stranger"},
                                                                    {kModerator, "Moderator"}}) {
        players_[caller] = community.addUser(nickname);
        secret(deviceHash(secret(player(caller).identifier, kNoOne)), kNoOne);
    }
    players_[kNobody] = {.identifier = "unknown", .nickname = "nobody"};
    players_[kFalseOwner] = {player(kOwner).udid, "unknown", "a false owner"};
    players_[kFalseModerator] = {player(kModerator).udid, "", "a false moderator"};
    community.makeModerator(player(kModerator));
    community.setSetting("usertagAdminUdids", QJsonArray{player(kModerator).udid});

    const std::array circle{player(kOwner), player(kFriend), community.addUser("Guest"), community.addUser("Invitee")};
    for (const Player& follower : circle) {
        for (const Player& followed : circle) {
            if (follower.udid != followed.udid) community.follow(follower, followed);
        }
    }
    community.follow(player(kBlocked), player(kOwner));
}

void ExampleCommunity::addContent() {
    community.transact([&](const Context& context) {
        const auto user = [&](Caller caller) { return Community::user(context, player(caller)); };
        const User owner = user(kOwner);
        Database& db = context.db;

        registerPushToken(context, secret("owners-token", kNoOne), deviceHash(player(kOwner).identifier), owner);
        secret(findUpload(context, 1).value().filename, kViewers);
        storeProfilePicture(context, owner, "picture");
        const std::vector participants{owner, user(kFriend), findUser(context, "G:guest").value()};
        postMessage(context, startConversation(context, participants), participants.back(),
                    secret("Meet at dawn", kParticipants));

        fileReport(context, owner, {"upload", 3}, "Spam", "Again");
        closeReport(context, user(kModerator), 1, Verdict::Resolved, secret("We had a word", kOwner | kModerator));
        fileReport(context, owner, {"comment", 1}, "Spam", secret("Between us", kModerator));

        db.run("INSERT INTO blocks (user_id, blocked_id) VALUES (?, ?)", owner.id, user(kBlocked).id);
        db.run("INSERT INTO ignores (user_id, ignored_id, scope) VALUES (?, ?, 'comments')", owner.id, owner.id);
        db.run("UPDATE users SET flagged = 1, flag_notice = ?", secret("Keep an eye out", kModerator));
        db.run("UPDATE uploads SET flagged = 1, flag_notice = ?", secret("Looks copied", kModerator));
        db.run("UPDATE profile_pictures SET name = 'portrait'");
        context.pictures.write("profiles/portrait.jpg", "picture");
    });
}

QString ExampleCommunity::secret(const QString& text, int readers) {
    secrets_[text] = readers;
    return text;
}

QStringList ExampleCommunity::state() {
    QStringList state{QString::number(onlooker_.integer("PRAGMA data_version"))};
    QDirIterator files(community.dataDir() + "/pictures", QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) state << files.next();
    return state;
}

QStringList ExampleCommunity::secretsIn(const QByteArray& reply, Caller caller) const {
    QStringList told;
    for (const auto& [text, readers] : secrets_) {
        if ((readers & caller) == 0 && reply.contains(text.toUtf8())) told << text;
    }
    return told;
}

}  // namespace tollundra
