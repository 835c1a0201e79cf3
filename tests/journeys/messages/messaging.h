// The fixture of the journeys through private messages: the user, Bo and Cy all follow each other.
#pragma once

#include "journeys/support/journey.h"
#include "support/wire.h"

namespace tollundra {

class Messaging : public Journey {
protected:
    Messaging() {
        befriend(me, bo);
        befriend(me, cy);
        befriend(bo, cy);
    }

    void befriend(const Player& one, const Player& other) {
        community.follow(one, other);
        community.follow(other, one);
    }

    // From another phone. Returns the conversation's id.
    QString write(const Player& author, const std::vector<Player>& others, const QString& text) const {
        QJsonArray users;
        for (const Player& other : others) users.append(QJsonObject{{"udid", other.udid}});
        return community.call("postmessage", {{"sessionid", "No session"}, {"users", users}, {"message", text}}, author)
            .object()["sessionid"]
            .toString();
    }

    // The newest conversation in the player's list.
    QJsonObject latestOf(const Player& player) const {
        return community.call("fetch_pm_sessions", {{"start", 0}, {"pop", 1}}, player).array().at(0).toObject();
    }

    void openInbox() {
        phone.launch();
        phone.tapImage("categories.png");
        phone.tapImage("menu-pm.png");
    }

    void open(const QString& title) {
        openInbox();
        phone.tap(title);
    }

    void tapChatBox() { phone.tapAt(phone.pointOfImage("sendComment.png") - QPointF(150, 30)); }

    void send(const QString& text) {
        tapChatBox();
        phone.type(text);
        phone.tapImage("sendComment.png");
    }

    void awaitPoll() {
        phone.wait(3s);
        phone.settle();
    }

    const Player bo = community.addUser("Bo");
    const Player cy = community.addUser("Cy");
};

}  // namespace tollundra
