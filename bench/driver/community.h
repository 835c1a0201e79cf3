// A server over a temporary folder, with made-up uploads in the section and platform that the app opens on.
#pragma once

#include <QTemporaryDir>

#include "server/model/users.h"
#include "server/server.h"

namespace tollundra::bench {

// Five uploads of a community have it in their description, however large the community is.
inline constexpr char kRareWord[] = "quagmire";

// "Player1" to "Player40", each with the udid "G:" and the identifier of that name.
inline constexpr int kPlayers = 40;

class Community {
public:
    // Its writes reach the disk before their replies only when `durability` says so, as the real server's do.
    explicit Community(int uploads, server::Durability durability = server::Durability::Unsynced);

    void addPictures();
    // Under each of the uploads that the list shows first.
    void addComments(int count);
    // Makes a device in `dataDir`, signed in as a player whom this community knows.
    void addDevice(const QString& dataDir);

    QString site() const { return server_.site(); }
    // The milliseconds from a request for the first page, as it arrives, to its reply. Throws when the page is empty.
    double timeGetSeeds(const QString& sort, const QString& search);

private:
    QTemporaryDir folder_;
    server::Server server_;
    server::Dispatcher dispatcher_;
    std::vector<server::User> players_;
};

}  // namespace tollundra::bench
