// The partner minigame server: its likes, and a stand-in for the page that lists its players.
#include "server/model/partner.h"

#include "protocol/json.h"
#include "server/dispatch/subject.h"
#include "server/http/html_page.h"

namespace tollundra::server {
namespace {

// Tells how many players like the partner server and whether the caller does, toggles that like,
// and renders the list of players as a small HTML page. A like is a row of partner_likes, so the
// amount is simply a count of rows. The players come from the host's "partner" file and not from
// the game server itself.
Reply getQuorrelServerInfo(const Call& call) {
    return QJsonObject{{"liked", call.db.exists("SELECT 1 FROM partner_likes WHERE user_id = ?", idOf(call.caller))},
                       {"likesAmount", call.db.integer("SELECT count(*) FROM partner_likes")}};
}

// One action serves both ways, and the word in the reply is the state after the toggle.
Reply likeQuorrelServer(const Call& call) { return togglePartnerLike(call, call.user()) ? "Liked" : "Unliked"; }

Reply serverList(const Visit& visit) {
    QStringList cells = json::texts(visit.hostFile("partner")[u"players"]);
    // A missing or empty list still gives a table with one row.
    if (cells.isEmpty()) cells << "Nobody is online";
    QString body = R"(<h1>Players online</h1><div class="card"><table class="table table-bordered table-striped">)";
    for (const QString& cell : cells) body += "<tr><td>" + cell.toHtmlEscaped() + "</td></tr>";
    return htmlPage("Players online", body + "</table></div>");
}

}  // namespace

Subject partnerSubject() {
    return {.actions =
                {
                    {"getQuorrelServerInfo", Access::Anyone, getQuorrelServerInfo, Kind::Read},
                    {"likeQuorrelServer", Access::Player, likeQuorrelServer},
                },
            .routes = {{Method::Get, "partner/serverlist", serverList}}};
}

}  // namespace tollundra::server
