/*
 * Turns a GameService into the words that the server expects and sends the link and unlink
 * requests with them. The gamertag lookup goes elsewhere: it fetches a public gamercard page and
 * reads the name out of its HTML. Callers get the result through the handlers that they pass in.
 */
#include "users/linking/api.h"

#include <QRegularExpression>

#include "core/text/html.h"
#include "platform/device/build_settings.h"
#include "protocol/escaping.h"

namespace tollundra::users::api {
namespace {

QString linkAction(GameService service) {
    if (service == GameService::Xbox) return "linkXbox";
    return service == GameService::Mojang ? "linkMojang" : "linkPSN";
}

// Has three outcomes: an empty string when the page shows "--" for the score, nullopt when no
// title can be read, and otherwise the title with its HTML entities decoded.
std::optional<QString> parseGamercard(const QByteArray& page) {
    // The greedy start skips to the last title, so a page with the titles "A" and then "B" gives
    // "B".
    static const QRegularExpression kLastTitle("^.*<title>(.*?)</title>",
                                               QRegularExpression::DotMatchesEverythingOption);
    if (page.contains(R"(<div id="Gamerscore">--</div>)")) return QString();
    const QString title = kLastTitle.match(QString::fromUtf8(page)).captured(1).trimmed();
    if (title.isEmpty()) return std::nullopt;
    return creator::html_decode(title);
}

}  // namespace

QString accountWord(GameService service) {
    if (service == GameService::Xbox) return "Xbox";
    return service == GameService::Mojang ? "mojang" : "PSN";
}

void link(Owner owner, GameService service, const QString& username, std::function<void()> done, OnFailure failed) {
    creator::send(std::move(owner), {linkAction(service), {{"username", username}}}, std::move(done),
                  std::move(failed));
}

void unlink_account(Owner owner, GameService service, std::function<void()> done, OnFailure failed) {
    creator::send(std::move(owner), {"unlink_account", {{"account", accountWord(service)}}}, std::move(done),
                  std::move(failed));
}

void lookUpGamertag(Owner owner, const QString& typed, OnReply<QString> done, OnFailure failed) {
    // The typed name becomes part of the path, so it has to be escaped.
    const QString url = buildSettings().gamercardRoot + "en-US/" + urlEscape(typed) + ".card";
    creator::ask(std::move(owner), Request::get(url), parseGamercard, std::move(done), std::move(failed));
}

}  // namespace tollundra::users::api
