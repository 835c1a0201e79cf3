/*
 * Sends the requests of the side menu and the banner, and turns the replies into the structs of
 * the header. The parsers at the top take a JSON object, and the functions below pair them with an
 * action and the caller's callback. Requests that bring something back take an owner; tapped_ad()
 * expects nothing and takes none.
 */
#include "framework/api.h"

#include "core/globals.h"
#include "core/network/replies.h"
#include "core/network/request.h"

namespace tollundra::api {
namespace {

std::optional<SideMenuInfo> parseSideMenuInfo(const QJsonObject& reply) {
    const auto followers = json::optionalInteger(reply["followers"]);
    const auto following = json::optionalInteger(reply["following"]);
    // Both counts or nothing: a reply with only one of them would otherwise show a false zero for
    // the other.
    if (!followers || !following) return std::nullopt;
    return SideMenuInfo{json::count(reply["pms"]), {*followers, *following}};
}

BannerImages parseBannerImages(const QJsonObject& reply) {
    // A constant banner carries just its link, so the numbered images are not read.
    if (json::flag(reply["constant"])) return {.constantLink = json::text(reply["link"])};
    BannerImages images;
    for (int index = 0; index < json::count(reply["count"]); ++index) {
        const QString number = QString::number(index + 1);
        const auto name = json::optionalText(reply["img" + number]);
        // Images are numbered from 1, and the first gap ends the list: with a count of 3 but no
        // "img2", only "img1" is kept.
        if (!name) break;
        images.rotating.push_back({*name, json::text(reply["link" + number])});
    }
    return images;
}

}  // namespace

void getSideMenuInfo(const Owner& owner, std::function<void(const SideMenuInfo&)> onInfo) {
    // A reply of another shape leaves the counts as they are, but JSON that cannot be read is a failure.
    const auto parse = reply::jsonOrOther(
        [](const QJsonValue& reply) { return reply.isObject() ? parseSideMenuInfo(reply.toObject()) : std::nullopt; });
    creator::ask(owner, {"getSideMenuInfo", {{"udid", globals().udid}}}, parse, reply::ifGiven(std::move(onInfo)));
}

void getReportsCount(const Owner& owner, std::function<void(std::optional<qint64>)> onCount) {
    creator::network_request(owner, {"getReportsCount"}, [onCount = std::move(onCount)](const QByteArray& body) {
        // A body that is no number still reaches the caller, as an empty count, and is accepted
        // like any other.
        onCount(reply::integer(body));
        return true;
    });
}

void check_banner_images(const Owner& owner, std::function<void(const BannerImages&)> onImages) {
    creator::ask(owner, {"check_banner_images"}, reply::objectIfAny(parseBannerImages),
                 reply::ifGiven(std::move(onImages)));
}

void tapped_ad() { creator::send({"tapped_ad"}); }

}  // namespace tollundra::api
