// The community that a walk takes place in, the players who use its phone, and what reaches them from outside.
#pragma once

#include "platform/device/push.h"
#include "server/storage/sql.h"
#include "support/community.h"
#include "walk/dice.h"

namespace tollundra::walk {

class World {
public:
    // The sample community, the same for the same seed.
    explicit World(quint32 seed);

    Community& community() { return community_; }
    // All players share this one's device.
    const Player& owner() const { return user_; }

    // Nobody, a user, a moderator, or somebody who has yet to register.
    Player somePlayer(Dice& dice) const;
    QString someLink(Dice& dice);
    PushNotification somePush(Dice& dice, const QString& receiver);

private:
    // The column "value" of one of the query's rows; now and then something that names nothing.
    QString someValue(Dice& dice, const server::Sql& query);
    QString someUpload(Dice& dice);

    Community community_;
    Player user_;
    Player moderator_;
};

}  // namespace tollundra::walk
