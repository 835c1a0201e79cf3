/*
 * Stands between the app's wire and the simulated community, and spoils some replies on the way.
 * govern() hooks carry() into a wire, change() draws the spell whose percentages apply from then
 * on, and ask() gets the true reply before carry() decides what becomes of it.
 */
#include "walk/weather.h"

#include <gtest/gtest.h>

#include "walk/mischief.h"

namespace tollundra::walk {

void Weather::govern(Wire& wire) {
    wire.answer("", [this](const SeenRequest& request) { return carry(request); });
    // Squaring favours short delays: half of the late replies come within a quarter of the longest
    // lag.
    wire.delay([this] { return dice_.chance(spell_.late) ? kLongestLag * std::pow(dice_.between(0, 1), 2) : 0ms; });
}

void Weather::change() {
    // The mild spell is listed twice, so it comes up one time in three.
    spell_ = dice_.pick<Spell>({{},
                                {.late = 10, .lost = 2, .garbled = 3},
                                {.late = 10, .lost = 2, .garbled = 3},
                                {.late = 90},
                                {.late = 30, .lost = 40},
                                {.late = 10, .garbled = 50}});
}

HttpReply Weather::carry(const SeenRequest& request) {
    // A lost reply has had its effect on the server all the same.
    HttpReply reply = ask(request);
    const QString name = request.action.isEmpty() ? request.url : request.action;
    // Checks the server's own reply, before a made-up 500 can take its place.
    EXPECT_LT(reply.status, 500) << name.toStdString() << ": " << community_.log().join('\n').right(500).toStdString();

    if (dice_.chance(spell_.lost)) {
        const bool isCutShort = dice_.chance(30);
        log_((isCutShort ? "cut short: " : "failed: ") + name);
        // Keeps the status, so the app sees a success with half a body.
        if (isCutShort) return {reply.status, reply.body.left(qRound(reply.body.size() * dice_.between(0, 1)))};
        return {dice_.pick({0, 403, 404, 500})};
    }
    if (dice_.chance(spell_.garbled)) {
        // Dice of its own, because how often they roll depends on names that the server makes up.
        Dice dice(dice_.below(1 << 30));
        reply.body = garbledBody(dice, reply.body);
        // Percent-encoding keeps line breaks and raw bytes out of the log, while the marks of JSON
        // stay readable.
        log_("garbled: " + name + ' ' + QString::fromLatin1(reply.body.left(200).toPercentEncoding(" \"{}[]:,/")));
    }
    return reply;
}

HttpReply Weather::ask(const SeenRequest& request) const {
    if (!request.url.startsWith(community_.site())) return {};
    const QString path =
        QUrl(request.url).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded).mid(1);
    // Answered here, without the community hearing of it.
    if (request.method == HttpMethod::Delete) return {200};
    const ServerReply reply =
        request.method == HttpMethod::Get ? community_.get(path) : community_.post(path, request.body, request.headers);
    return {reply.status, reply.body};
}

}  // namespace tollundra::walk
