// The app's maker: stand-ins for its pages on the social networks, which post the host's news, and its support.
#include "protocol/json.h"
#include "server/dispatch/paging.h"
#include "server/dispatch/subject.h"
#include "server/http/html_page.h"
#include "server/model/bulletins.h"

namespace tollundra::server {
namespace {

// Renders the maker's two social pages from the host's news and records moderators' mails to the
// support. Both pages run through timeline, which puts a profile card above the latest posts from
// postOf; they differ in the network's name and in whether the posts show their text.
constexpr Paging kLatestPosts{.count = 10};

// %1 is the icon's address and %2 the network. The name goes in unescaped, so it must stay a
// literal from this code.
constexpr auto kProfile = R"(<div class="card row"><img class="icon" alt="" src="%1">
<div><h1>Tollundra</h1>Minecraft seeds, servers, skins and creations</div></div>
<p class="faint">This page stands in for %2, and shows the community's latest news.</p>)";

QString postOf(const Visit& visit, const QJsonValue& news, bool withText) {
    // Both values go into one arg() call, so a "%2" within the date is not mistaken for a
    // placeholder.
    QString html =
        QString(R"(<div class="faint">%1</div><h2>%2</h2>)").arg(asHtml(news["date"]), asHtml(news["header"]));
    if (withText) html += "<p>" + asHtml(news["text"]) + "</p>";
    if (json::flag(news["img"])) {
        html +=
            QString(R"(<img alt="" src="%1">)").arg((visit.site + newsPicturePath(news.toObject())).toHtmlEscaped());
    }
    return R"(<article class="card">)" + html + "</article>";
}

Reply timeline(const Visit& visit, const QString& network, bool withTexts) {
    QString html = QString(kProfile).arg(visit.site.toHtmlEscaped() + kSiteIcon, network);
    // Takes the entries in the file's order; nothing here sorts them by date.
    const ArrayPage latest = cutPage(visit.hostFile("news").toArray(), kLatestPosts);
    for (const QJsonValue news : latest.entries) html += postOf(visit, news, withTexts);
    return htmlPage(
        "Tollundra on " + network, html,
        "article img { display: block; margin-top: 8px; } article p { margin: 4px 0; white-space: pre-line; }");
}

Reply twitterPage(const Visit& visit) { return timeline(visit, "Twitter", false); }

Reply facebookPage(const Visit& visit) { return timeline(visit, "Facebook", true); }

// Anyone can write to the support, so this is how the host tells that a mail is a moderator's.
Reply hasEmailedExpress(const Call& call) {
    // Each call adds a row, so several mails from one moderator are kept apart.
    call.db.run("INSERT INTO express_mails (user_id, created_at) VALUES (?, ?)", call.user().id, call.now);
    return "Noted";
}

}  // namespace

Subject makerSubject() {
    return {
        .actions = {{"hasEmailedExpress", Access::Moderator, hasEmailedExpress}},
        .routes = {{Method::Get, "twitter/tollundra", twitterPage}, {Method::Get, "facebook/tollundra", facebookPage}}};
}

}  // namespace tollundra::server
