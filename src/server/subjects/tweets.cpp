// The host's tweets, in the form of Twitter's own, and a page for each.
#include <map>

#include "protocol/json.h"
#include "server/dispatch/paging.h"
#include "server/dispatch/subject.h"
#include "server/http/html_page.h"

namespace tollundra::server {
namespace {

// The map sorts by the id as a number, 9 before 10, which text would reverse. getMojangTweets
// relies on this ascending order.
std::map<quint64, QJsonObject> tweetsById(const Serving& serving) {
    std::map<quint64, QJsonObject> tweets;
    for (const auto& value : serving.hostFile("tweets").toArray()) {
        const QJsonObject tweet = value.toObject();
        // An id that is not a number converts to 0, and such a tweet is left out, so 0 is never a
        // key. Of two tweets with the same id, emplace keeps the first.
        if (const quint64 id = json::text(tweet["id"]).toULongLong()) tweets.emplace(id, tweet);
    }
    return tweets;
}

// Refuses empty text as well as words, but lets 0 through, which getMojangTweets treats as "no
// tweet yet".
quint64 idParam(const Call& call, const char* key) {
    bool isNumber = false;
    const quint64 id = call.params.text(key).toULongLong(&isNumber);
    if (!isNumber) throw Refusal(Status::BadRequest, "bad tweet id");
    return id;
}

QJsonObject recordOf(const QJsonObject& tweet) {
    // Stays a string, since a JSON number read as a double loses digits above 2^53.
    const QString id = json::text(tweet["id"]);
    const QJsonObject user{
        {"name", tweet["name"]}, {"screen_name", tweet["handle"]}, {"profile_image_url", tweet["avatar"]}};
    QJsonObject record{{"id_str", id}, {"text", tweet["text"]}, {"user", user}};
    if (const QJsonValue photo = tweet["photo"]; photo.isObject()) {
        // Base 36 shortens the id: 1000 becomes "rs". The same link goes into the text and the
        // media entry, so the two must stay alike.
        const QString shortLink = "pic.example.org/" + QString::number(id.toULongLong(), 36);
        const QJsonObject media{{"type", "photo"},
                                {"id_str", id},
                                {"url", shortLink},
                                {"media_url_https", photo["address"]},
                                {"sizes", QJsonObject{{"medium", QJsonObject{{"w", photo["w"]}, {"h", photo["h"]}}}}}};
        record["text"] = json::text(tweet["text"]) + ' ' + shortLink;
        record["entities"] = QJsonObject{{"media", QJsonArray{media}}};
    }
    return record;
}

// Either way the tweets nearest to the given id come first. Nothing is newer than "no tweet yet", or the app would get
// its first page twice.
Reply getMojangTweets(const Call& call) {
    const bool older = call.params.oneOf("sort", {"older", "newer"}) == "older";
    const quint64 from = idParam(call, older ? "start" : "lastTweetID");
    QJsonArray found;
    // The map ascends, so prepending puts the newest first and appending the oldest first. With
    // tweets 10, 20 and 30, "older" from 30 gives 20, 10, and "newer" from 10 gives 20, 30.
    for (const auto& [id, tweet] : tweetsById(call)) {
        if (older && (from == 0 || id < from)) found.prepend(recordOf(tweet));
        if (!older && from != 0 && id > from) found.append(recordOf(tweet));
    }
    // The cut starts at 0 because the given id has already dropped what the app holds.
    const ArrayPage page = cutPage(found, {0, call.params.integer("pop")});
    return QJsonObject{{"tweets", page.entries}, {"loadMore", older && page.hasMore}};
}

// The app names the tweet after "#!", which a browser keeps to itself.
Reply forwardingPage(const Visit& /*visit*/) {
    // A hash that does not end in /status/ and digits leaves the page as it is. location.replace
    // keeps this page out of the history, so that Back does not land here and forward again.
    return htmlPage("Tweets", R"js(<script>
const id = location.hash.match(/\/status\/(\d+)$/);
if (id) location.replace("status/" + id[1]);
</script>)js");
}

Reply tweetPage(const Visit& visit) {
    const auto tweets = tweetsById(visit);
    // Text that is not a number becomes 0, which tweetsById never stores, so it ends in the same
    // refusal as an unknown id.
    const auto found = tweets.find(visit.rest.toULongLong());
    if (found == tweets.end()) throw Refusal(Status::NotFound, "no such tweet");

    const QJsonObject& tweet = found->second;
    QString html =
        QString(R"(<article class="card"><div class="row"><img class="icon" alt="" src="%1">)"
                R"(<div><h2>%2</h2><span class="faint">@%3</span></div></div><p>%4</p>)")
            .arg(asHtml(tweet["avatar"]), asHtml(tweet["name"]), asHtml(tweet["handle"]), asHtml(tweet["text"]));
    if (tweet["photo"].isObject()) html += QString(R"(<img alt="" src="%1">)").arg(asHtml(tweet["photo"]["address"]));
    return htmlPage(json::text(tweet["name"]), html + "</article>",
                    ".icon { width: 48px; height: 48px; border-radius: 50%; } p { font-size: 19px; }");
}

}  // namespace

Subject tweetsSubject() {
    return {.actions = {{"getMojangTweets", Access::Anyone, getMojangTweets, Kind::Read}},
            .routes = {{Method::Get, "twitter", forwardingPage}, {Method::Get, "twitter/status/*", tweetPage}}};
}

}  // namespace tollundra::server
