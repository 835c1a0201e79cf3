// A small community with one of everything that a request can name, and with secrets to keep.
//
// Upload 1 is the owner's and for followers only, upload 2 waits for its picture, and upload 3 is a public seed.
// Comment 1 is the owner's, under upload 1. Conversation 1 is the owner's with Friend and Guest. Report 1 is the
// owner's and answered, report 2 is open. The owner has blocked Blocked, and ignores themself.
#pragma once

#include "server/storage/database.h"
#include "support/server_client.h"

namespace tollundra {

// Bits, so that a set of callers is their union.
enum Caller {
    kOwner = 1,
    // Follows the owner, and takes part in their conversation.
    kFriend = 2,
    // Follows the owner too.
    kBlocked = 4,
    kStranger = 8,
    kModerator = 16,
    kNobody = 32,
    // They know the owner's or the moderator's public id, but not the device.
    kFalseOwner = 64,
    kFalseModerator = 128,
};

inline constexpr std::array kCallers{kFalseModerator, kFalseOwner, kNobody,    kStranger,
                                     kBlocked,        kFriend,     kModerator, kOwner};

inline constexpr int kNoOne = 0;
inline constexpr int kParticipants = kOwner | kFriend;
inline constexpr int kWelcomeViewers = kOwner | kFriend | kModerator;
inline constexpr int kViewers = kWelcomeViewers | kBlocked;
inline constexpr int kPlayers = kViewers | kStranger;
inline constexpr int kAnyone = kPlayers | kNobody | kFalseOwner | kFalseModerator;

class ExampleCommunity {
public:
    ExampleCommunity();

    const Player& player(Caller caller) const { return players_.at(caller); }
    QMap<QString, QString> pictureHeadersOf(Caller caller) const { return pictureHeaders(player(caller), 2); }

    // Differs after any change to the database or the pictures.
    QStringList state();
    // What `reply` holds that is not for this caller.
    QStringList secretsIn(const QByteArray& reply, Caller caller) const;

    Community community;
    const ServerClient client{community.site()};

private:
    void addPlayers();
    void addContent();
    // Returns `text`, which only `readers` may be told.
    QString secret(const QString& text, int readers);

    std::map<Caller, Player> players_;
    std::map<QString, int> secrets_;
    server::Database onlooker_{community.dataDir() + "/tollundra.db", server::Durability::Unsynced};
};

}  // namespace tollundra
