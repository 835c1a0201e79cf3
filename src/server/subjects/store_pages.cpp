// Stand-ins for the app store: a page for each edition, the reviews, and the list of the maker's apps.
#include "protocol/json.h"
#include "server/dispatch/subject.h"
#include "server/http/html_page.h"

namespace tollundra::server {
namespace {

// The path is both the route and the end of the link in rowOf. It has no leading slash, so the
// site's address must end with one.
struct Edition {
    const char* path;
    const char* name;
    const char* pitch;
};

// Namespace scope gives the editions static storage, which editionPage needs to take them by
// reference as template arguments.
constexpr Edition kPro{"store/pro", "Tollundra Pro", "The full app, without advertising"};
constexpr Edition kLite{"store/lite", "Tollundra Lite", "Free, with advertising"};

// %1 is the link, %2 the icon, %3 the name and %4 the line beneath. The values go in as they are,
// so the rowOf functions must pass text that is already fit for HTML.
constexpr auto kAppRow = R"(<a class="card row" href="%1"><img class="icon" alt="" src="%2">
<div><h2>%3</h2><span class="faint">%4</span></div></a>)";

constexpr auto kDescription = R"(<div class="card"><h2>Your next world is waiting</h2>
<p>Find Minecraft seeds, servers, skins and creations, and share your own.</p>
<ul><li>Rate, discuss and keep your favorites</li><li>Follow players and write to your friends</li>
<li>Read the news, the update history and every command</li></ul></div>
<div class="card"><h2>Join this community</h2>
<p>Ask its host for the app, and point it at <b>%1</b></p></div>)";

// Has no placeholders and is added without arg(), so a %1 written here would show up on the page.
constexpr auto kReviews = R"(<div class="card"><h2>Thank you for rating Tollundra!</h2>
<p>This copy did not come from a store, so there is no review form here. Tell the community what you think in the app's
Forum, or write to us from More, Contact us.</p></div>)";

// Appends to the body without escaping it; escaping is up to the callers.
Reply storePage(const QString& title, const QString& body) {
    return htmlPage(title, body + R"(<p class="faint">This page stands in for the app store.</p>)");
}

QString rowOf(const Visit& visit, const Edition& edition) {
    const QString site = visit.site.toHtmlEscaped();
    // One arg() call with all the values fills the placeholders in a single pass, so a "%2" inside
    // a value is left alone. Chained calls would replace it.
    return QString(kAppRow).arg(site + edition.path, site + kSiteIcon, edition.name, edition.pitch);
}

// The fields come from the host's file and so pass through asHtml. The kind does not, so it should
// stay a fixed text from the code.
QString rowOf(const QJsonValue& app, const QString& kind) {
    return QString(kAppRow).arg(asHtml(app["link"]), asHtml(app["img"]), asHtml(app["label"]), kind);
}

template <const Edition& edition>
Reply editionPage(const Visit& visit) {
    return storePage(edition.name, rowOf(visit, edition) + QString(kDescription).arg(visit.site.toHtmlEscaped()));
}

Reply reviewsPage(const Visit& visit) { return storePage("Reviews of Tollundra", rowOf(visit, kPro) + kReviews); }

Reply appsPage(const Visit& visit) {
    const QJsonValue apps = visit.hostFile("apps");
    QString rows = rowOf(visit, kPro) + rowOf(visit, kLite);
    // otherApps is an object, whose entries come out sorted by key, while miniGames is an array
    // and keeps the host's order. If either is absent, its loop runs over nothing, and the two
    // editions still show.
    for (const QJsonValue app : apps["otherApps"].toObject()) rows += rowOf(app, "Companion app");
    for (const QJsonValue game : apps["miniGames"].toArray()) rows += rowOf(game, "Mini game");
    return storePage("Our apps", "<h1>Our apps</h1>" + rows);
}

}  // namespace

Subject storePagesSubject() {
    return {.routes = {
                // Shared posts and invitations link to the site itself.
                {Method::Get, "", editionPage<kPro>},
                {Method::Get, kPro.path, editionPage<kPro>},
                {Method::Get, kLite.path, editionPage<kLite>},
                {Method::Get, "store/reviews", reviewsPage},
                {Method::Get, "store/apps", appsPage},
            }};
}

}  // namespace tollundra::server
