#include "media/partner/api.h"

#include <QRegularExpression>

#include "core/network/replies.h"
#include "core/text/html.h"
#include "platform/device/build_settings.h"
#include "platform/net/http.h"

namespace tollundra::media {
namespace {

std::optional<PartnerLikes> parseLikes(const QJsonObject& reply) {
    const std::optional<qint64> amount = json::optionalInteger(reply["likesAmount"]);
    if (!amount) return std::nullopt;
    return PartnerLikes{json::flag(reply["liked"]), *amount};
}

}  // namespace

QStringList parsePartnerPlayers(const QString& page) {
    static const QRegularExpression kTable(R"((?s)<table[^>]*class="table table-bordered table-striped"(.*?)</table>)");
    static const QRegularExpression kCell(R"((?s)<td[^>]*>(.*?)</td>)");
    static const QRegularExpression kTag("<[^>]*>");

    const QString table = kTable.match(page).captured(1);
    QStringList names;
    for (const QRegularExpressionMatch& cell : kCell.globalMatch(table)) {
        names << creator::html_decode(cell.captured(1).remove(kTag)).trimmed();
    }
    names.removeAll("Nobody is online");
    std::ranges::sort(names, std::greater(), [](const QString& name) { return name.toUtf8(); });
    return names;
}

void api::getQuorrelServerInfo(const Owner& owner, OnReply<PartnerLikes> done) {
    creator::ask(owner, {"getQuorrelServerInfo"}, reply::object(parseLikes), std::move(done));
}

void api::likeQuorrelServer(const Owner& owner, OnReply<std::optional<bool>> done) {
    const auto liked = reply::wordOr<std::optional<bool>>(std::nullopt, {{"Liked", true}, {"Unliked", false}});
    creator::ask(owner, {"likeQuorrelServer"}, liked, std::move(done));
}

void api::getPartnerPlayers(const Owner& owner, OnReply<QStringList> done) {
    sendRequest(owner, {buildSettings().partnerSiteRoot + "serverlist/"},
                [done = std::move(done)](const HttpReply& reply) {
                    done(reply.isOk() ? parsePartnerPlayers(QString::fromUtf8(reply.body)) : QStringList());
                });
}

}  // namespace tollundra::media
