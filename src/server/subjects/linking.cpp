// Tying a player to accounts elsewhere: game services by name, Facebook by id. The server contacts none of them.
#include <QRegularExpression>

#include "protocol/profile_limits.h"
#include "server/dispatch/subject.h"
#include "server/model/linked_names.h"

namespace tollundra::server {
namespace {

constexpr qsizetype kMostFacebookIdBytes = 100;

Reply setName(const Call& call, const QString& service, const QString& name) {
    call.db.run(Sql("UPDATE users SET").add(linkedNameColumn(service)).add("= ? WHERE id = ?"), name, call.user().id);
    return "Updated";
}

Reply link(const Call& call, const QString& service) {
    return setName(call, service, call.params.text("username", kMostLinkedNameBytes));
}

Reply unlink(const Call& call) { return setName(call, call.params.oneOf("account", {"Xbox", "mojang", "PSN"}), ""); }

// Stands in for the public gamercard pages: whatever has the form of a gamertag exists.
Reply gamercard(const Visit& visit) {
    static const QRegularExpression kCard(QRegularExpression::anchoredPattern("([A-Za-z][A-Za-z0-9 _]{0,14})\\.card"));
    const auto card = kCard.match(visit.rest);
    const QString page = R"(<!DOCTYPE html><title>%1</title><div id="Gamerscore">%2</div>)";
    const QString html = card.hasMatch() ? page.arg(card.captured(1).simplified(), "0") : page.arg("Gamercard", "--");
    return {html.toUtf8(), "text/html; charset=utf-8"};
}

// A Facebook id belongs to the player who came with it last.
// The app looks for friends also while nobody is signed in, and then only the caller's own id is not remembered.
Reply findFacebookFriends(const Call& call) {
    const QString ownId = call.params.text("fbid", kMostFacebookIdBytes);
    if (call.caller) {
        call.db.run("UPDATE users SET fbid = NULL WHERE fbid = ?", ownId);
        call.db.run("UPDATE users SET fbid = ? WHERE id = ?", ownId, call.user().id);
    }

    QJsonObject players;
    for (const auto& entry : call.params.array("friends")) {
        const QString fbid = entry.toString();
        if (const auto row = call.db.row("SELECT udid, avatar, nickname FROM users WHERE fbid = ?", fbid)) {
            players.insert(fbid, row->json());
        }
    }
    return players;
}

}  // namespace

Subject linkingSubject() {
    return {.actions =
                {
                    {"linkXbox", Access::Player, [](const Call& call) { return link(call, "xbox"); }},
                    {"linkMojang", Access::Player, [](const Call& call) { return link(call, "mojang"); }},
                    {"linkPSN", Access::Player, [](const Call& call) { return link(call, "psn"); }},
                    {"unlink_account", Access::Player, unlink},
                    {"find_facebook_friends", Access::Anyone, findFacebookFriends},
                },
            .routes = {{Method::Get, "gamercard/en-US/*", gamercard}}};
}

}  // namespace tollundra::server
