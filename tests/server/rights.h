// The fixture for the tables of who may call what. Each subject's tests list their own rows.
#pragma once

#include <gmock/gmock.h>

#include "support/community.h"
#include "support/printers.h"

namespace tollundra {

struct Right {
    const char* action;
    QJsonObject params;
    Player caller;
    int status;
};

class Rights : public testing::Test {
protected:
    Rights() { community.makeModerator(moderator); }

    // The rows run in order against one server, so a row that removes something goes last.
    void expectRights(const std::vector<Right>& rights) const {
        for (const Right& right : rights) {
            const ServerReply reply = community.call(right.action, right.params, right.caller);
            EXPECT_EQ(reply.status, right.status)
                << right.action << " as " << right.caller.nickname.toStdString() << ": " << reply.body.toStdString();
        }
    }

    Community community;
    const Player owner = community.addUser("Owner");
    const Player stranger = community.addUser("Stranger");
    const Player moderator = community.addUser("Moderator");
    const Player nobody{.identifier = "device-nobody", .nickname = "nobody"};
    // Knows the owner's public id, but not the owner's device.
    const Player impostor{.udid = owner.udid, .identifier = stranger.identifier, .nickname = "impostor"};
    const qint64 upload = community.addUpload({.owner = owner});
};

}  // namespace tollundra
