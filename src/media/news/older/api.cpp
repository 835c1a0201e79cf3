#include "media/news/older/api.h"

#include "core/network/replies.h"

namespace tollundra::media {
namespace {

OlderNewsItem parseItem(const QJsonObject& item) {
    const QString date = json::text(item["date"]);
    QString month = date;
    month.removeIf([](QChar letter) { return letter.isDigit() || letter.isSpace(); });
    return {json::text(item["header"]), date.left(2), month, json::text(item["news"])};
}

std::optional<OlderNewsPage> parsePage(const QByteArray& body) {
    auto elements = json::parseArray(body);
    if (!elements || elements->isEmpty()) return std::nullopt;
    const QJsonValue last = elements->takeAt(elements->size() - 1);
    return OlderNewsPage{json::list(*elements, parseItem), json::count(last["num"])};
}

}  // namespace

void api::getOlderNews(const Owner& owner, int start, OnReply<OlderNewsPage> done) {
    creator::ask(owner, {"getNews", {{"start", start}}}, parsePage, std::move(done));
}

void api::getNewsSubscribersAmount(const Owner& owner, OnReply<std::optional<qint64>> done) {
    creator::network_request(owner, {"getNewsSubscribersAmount"}, [done = std::move(done)](const QByteArray& body) {
        done(reply::integer(body));
        return true;
    });
}

}  // namespace tollundra::media
