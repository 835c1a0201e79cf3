// A page for each companion app and mini game, for those that have no store page to link to.
#include "protocol/json.h"
#include "server/dispatch/subject.h"
#include "server/http/html_page.h"

namespace tollundra::server {
namespace {

constexpr auto kAppCard = R"(<div class="card row"><img class="icon" src="%1" alt="">
<div><h1>%2</h1><div class="faint">%3</div></div></div><div class="card">%4</div>)";

Reply appPage(const Visit& visit) {
    const QJsonValue apps = visit.hostFile("apps");
    const auto page = [](const QJsonValue& app, const QString& kind) {
        return htmlPage(json::text(app["label"]),
                        QString(kAppCard).arg(asHtml(app["img"]), asHtml(app["label"]), kind, asHtml(app["about"])));
    };
    if (const QJsonValue app = apps["otherApps"][visit.rest]; app.isObject()) return page(app, "Companion app");
    for (const QJsonValue game : apps["miniGames"].toArray()) {
        if (json::text(game["gameid"]) == visit.rest) return page(game, "Mini game");
    }
    throw Refusal(Status::NotFound, "no such app");
}

}  // namespace

Subject appPagesSubject() { return {.routes = {{Method::Get, "apps/*", appPage}}}; }

}  // namespace tollundra::server
