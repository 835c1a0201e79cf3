// The host's news and update history, and the pages of their articles.
#include <QLocale>

#include "protocol/escaping.h"
#include "protocol/json.h"
#include "server/dispatch/paging.h"
#include "server/dispatch/search.h"
#include "server/dispatch/subject.h"
#include "server/http/html_page.h"
#include "server/model/bulletins.h"

namespace tollundra::server {
namespace {

// Lists the host's news and updates as JSON for the app and renders their articles as HTML pages.
// The list actions walk a host file in its own order, drop what the search or platform rules out,
// and leave paging to entriesReply. A request for news without "pop" takes another path, with its
// own shape and a fixed page of ten. linkOf builds addresses such as "news/ID" that the routes at
// the end answer, where visitedEntry looks the id up again in the same host file. File name, route
// prefix and link must therefore stay alike.
constexpr qint64 kOlderPageSize = 10;

// A date that is written in another way is shown as it stands.
QString dateOf(const QJsonObject& entry, const char* format = "d MMMM yyyy") {
    // An ISO date such as "2024-03-05" comes out as "5 March 2024", or as "05 March" with the
    // format "dd MMMM". The C locale keeps the month names English whatever the host's system is
    // set to.
    const QString text = json::text(entry["date"]);
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? QLocale::c().toString(date, QLatin1StringView(format)) : text;
}

// The host's own link, else the page of the entry's article, else "".
QString linkOf(const Call& call, const QString& file, const QJsonObject& entry) {
    const QString page = call.site + file + '/' + urlEscape(json::text(entry["id"]));
    // The mere presence of the key "article" counts here, so an entry with an empty article is
    // still linked to a page.
    return json::text(entry["link"], entry.contains("article") ? page : QString());
}

Reply entriesReply(const Call& call, const QString& key, const QJsonArray& entries) {
    // Cutting comes after the callers have filtered, so the page and "loadMore" count matching
    // entries and not the whole file.
    const ArrayPage page = cutPage(entries, Paging::of(call.params));
    return QJsonObject{{key, page.entries}, {"loadMore", page.hasMore}};
}

Reply getOlderNews(const Call& call) {
    const QJsonArray all = call.hostFile("news").toArray();
    QJsonArray reply;
    // "start" counts entries from the beginning of the file: with 23 entries, a start of 20 gives
    // the last three.
    for (const auto& value : cutPage(all, {call.params.integer("start", 0, INT_MAX), kOlderPageSize}).entries) {
        const QJsonObject item = value.toObject();
        reply.append(
            QJsonObject{{"header", item["header"]}, {"date", dateOf(item, "dd MMMM")}, {"news", item["text"]}});
    }
    // The last element is no entry but the size of the whole history, whatever page was asked for.
    // It is there even when the page is empty, so a reader has to take it off before showing the
    // rest.
    reply.append(QJsonObject{{"num", all.size()}});
    return reply;
}

Reply getNews(const Call& call) {
    // What "pop" holds does not matter, its presence alone selects the searchable list.
    if (!call.params.has("pop")) return getOlderNews(call);

    QJsonArray found;
    for (const auto& value : call.hostFile("news").toArray()) {
        const QJsonObject item = value.toObject();
        if (!matchesSearch(call, item, {"header", "text"})) continue;
        found.append(QJsonObject{{"id", item["id"]},
                                 {"img", json::yesNo(json::flag(item["img"]))},
                                 {"header", item["header"]},
                                 {"platform", json::text(item["platform"])},
                                 {"link", linkOf(call, "news", item)},
                                 {"date", dateOf(item)},
                                 {"text", item["text"]}});
    }
    return entriesReply(call, "news", found);
}

Reply getUpdates(const Call& call) {
    const QString platform = call.params.text("platform");
    QJsonArray found;
    for (const auto& value : call.hostFile("updates").toArray()) {
        const QJsonObject update = value.toObject();
        // The platform has to match exactly. An update whose platform is missing or is not a
        // string equals no text, and so it appears in no list.
        if (update["platform"] != platform || !matchesSearch(call, update, {"version", "description"})) continue;
        // Without a link and an article this is "", which is sent as null below. News sends the
        // empty string itself.
        const QString link = linkOf(call, "updates", update);
        found.append(QJsonObject{{"id", update["id"]},
                                 {"version", update["version"]},
                                 {"date", dateOf(update)},
                                 {"description", update["description"]},
                                 {"link", link.isEmpty() ? QJsonValue() : QJsonValue(link)}});
    }
    return entriesReply(call, "updates", found);
}

QJsonObject visitedEntry(const Visit& visit, const QString& file) {
    // The first entry with the id wins if two share it. One without an article is found as well,
    // and its page then shows the lead alone.
    for (const auto& entry : visit.hostFile(file).toArray()) {
        if (json::text(entry.toObject().value("id")) == visit.rest) return entry.toObject();
    }
    throw Refusal(Status::NotFound, "no such article");
}

Reply articlePage(const Visit& visit, const QJsonObject& entry, const QString& title, const QString& lead,
                  const QString& picturePath) {
    // Both values go into one arg call, which fills the places in a single pass. With two chained
    // calls, a "%2" inside a title would be replaced by the date.
    QString html = QString(R"(<article class="card"><h1>%1</h1><p class="faint">%2</p>)")
                       .arg(title.toHtmlEscaped(), dateOf(entry).toHtmlEscaped());
    // The picture is optional: the page names it only if its file can be read, so no broken image
    // is shown.
    if (visit.siteFiles.read(picturePath)) {
        html += QString(R"(<img alt="" src="%1">)").arg((visit.site + picturePath).toHtmlEscaped());
    }
    // Lead and article become one text whose lines are the paragraphs. A lead "A" with the article
    // "B", a blank line and "C" gives three, since empty parts are skipped.
    for (const QString& line : (lead + '\n' + json::text(entry["article"])).split('\n', Qt::SkipEmptyParts)) {
        html += "<p>" + line.toHtmlEscaped() + "</p>";
    }
    return htmlPage(title, html + "</article>");
}

Reply newsPage(const Visit& visit) {
    const QJsonObject item = visitedEntry(visit, "news");
    return articlePage(visit, item, json::text(item["header"]), json::text(item["text"]), newsPicturePath(item));
}

Reply updatePage(const Visit& visit) {
    const QJsonObject update = visitedEntry(visit, "updates");
    return articlePage(visit, update, "Minecraft " + json::text(update["version"]), json::text(update["description"]),
                       updatePicturePath(update));
}

}  // namespace

Subject newsSubject() {
    // The "*" of a route is the entry's id, which visitedEntry receives as the rest of the path.
    return {.actions = {{"getNews", Access::Anyone, getNews, Kind::Read},
                        {"getUpdates", Access::Anyone, getUpdates, Kind::Read}},
            .routes = {{Method::Get, "news/*", newsPage}, {Method::Get, "updates/*", updatePage}}};
}

}  // namespace tollundra::server
