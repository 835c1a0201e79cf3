#include "framework/api.h"

#include "core/globals.h"
#include "core/network/replies.h"
#include "core/network/request.h"

namespace tollundra::api {
namespace {

std::optional<SideMenuInfo> parseSideMenuInfo(const QJsonObject& reply) {
    const auto followers = json::optionalInteger(reply["followers"]);
    const auto following = json::optionalInteger(reply["following"]);
    if (!followers || !following) return std::nullopt;
    return SideMenuInfo{json::count(reply["pms"]), {*followers, *following}};
}

BannerImages parseBannerImages(const QJsonObject& reply) {
    if (json::flag(reply["constant"])) return {.constantLink = json::text(reply["link"])};
    BannerImages images;
    for (int index = 0; index < json::count(reply["count"]); ++index) {
        const QString number = QString::number(index + 1);
        const auto name = json::optionalText(reply["img" + number]);
        if (!name) break;
        images.rotating.push_back({*name, json::text(reply["link" + number])});
    }
    return images;
}

// Unlike creator::ask, does not count a reply that `parse` rejects as a failure, unless it is JSON that cannot be read.
template <class Parse, class Listener>
void askQuietly(const Owner& owner, const Request& request, Parse parse, Listener onResult) {
    creator::network_request(owner, request, [parse, onResult](const QByteArray& body) {
        if (json::isUnreadable(body)) return false;
        if (const auto result = parse(body)) onResult(*result);
        return true;
    });
}

}  // namespace

void getSideMenuInfo(const Owner& owner, std::function<void(const SideMenuInfo&)> onInfo) {
    askQuietly(owner, {"getSideMenuInfo", {{"udid", globals().udid}}}, reply::object(parseSideMenuInfo),
               std::move(onInfo));
}

void getReportsCount(const Owner& owner, std::function<void(std::optional<qint64>)> onCount) {
    creator::network_request(owner, {"getReportsCount"}, [onCount = std::move(onCount)](const QByteArray& body) {
        onCount(reply::integer(body));
        return true;
    });
}

void check_banner_images(const Owner& owner, std::function<void(const BannerImages&)> onImages) {
    askQuietly(owner, {"check_banner_images"}, reply::object(parseBannerImages), std::move(onImages));
}

void tapped_ad() { creator::send({"tapped_ad"}); }

}  // namespace tollundra::api
