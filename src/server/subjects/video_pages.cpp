// The video service's pages: the player, a video, a channel, and subscribing to one.
#include <QLocale>

#include "server/http/html_page.h"
#include "server/model/videos.h"

namespace tollundra::server {
namespace {

// There is no footage to play, so the player pans across the video's three stills. A tap pauses it.
constexpr auto kPlayer = R"(<label class="player"><input type="checkbox" hidden>
<img src="%1/3.jpg" alt=""><img src="%1/2.jpg" alt=""><img src="%1/1.jpg" alt=""><b></b><i></i></label>)";

constexpr auto kPlayerStyle = R"(
.player { display: block; position: relative; overflow: hidden; aspect-ratio: 16 / 9; background: black; }
.player img { position: absolute; width: 100%; height: 100%; object-fit: cover; border-radius: 0; opacity: 0;
              animation: pan 24s linear infinite; }
.player img:nth-of-type(1) { animation-delay: 15s; }
.player img:nth-of-type(2) { animation-delay: 7s; }
.player img:nth-of-type(3) { animation-delay: -1s; }
.player i { position: absolute; bottom: 0; height: 3px; background: #e5484d; animation: progress 24s linear infinite; }
.player b { position: absolute; top: 50%; left: 50%; display: none; margin: -22px -14px; filter: drop-shadow(0 0 6px);
            border: 22px solid transparent; border-left: 36px solid white; }
.player :checked ~ * { animation-play-state: paused; }
.player :checked ~ b { display: block; }
@keyframes pan { 0% { opacity: 0; transform: scale(1); } 4%, 34% { opacity: 1; }
                 39%, 100% { opacity: 0; transform: scale(1.25); } }
@keyframes progress { from { width: 0; } to { width: 100%; } }
)";

// Has to follow kPlayerStyle: its .player rule is equally specific, so the later one wins and the
// player fills the window instead of keeping 16:9.
constexpr auto kFullPageStyle = "body { max-width: none; padding: 0; } .player { height: 100vh; aspect-ratio: auto; }";

QString player(const Visit& visit, const Video& video) {
    return QString(kPlayer).arg(videoAddress(visit, "vi", video.id).toHtmlEscaped());
}

// The locale is fixed to English, so the page does not depend on the host's: 1234567 views show as
// 1,234,567 and a date as 5 Mar 2024. Numbers and dates hold no markup, so callers insert the
// result unescaped.
QString figures(const Video& video) {
    const QLocale english(QLocale::English);
    return QString(R"(<div class="faint">%1 views &middot; %2</div>)")
        .arg(english.toString(video.views), english.toString(video.published.date(), "d MMM yyyy"));
}

// All four values go into one arg call, which fills the places in a single pass. With chained
// calls, a "%4" in a channel's name would be taken for a place to fill.
QString channelCard(const Visit& visit, const Channel& channel) {
    return QString(R"(<a class="card row" href="%1/videos"><img class="icon" src="%2" alt="">
<div><h1>%3</h1><div class="faint">%4</div></div></a>)")
        .arg(videoAddress(visit, "user", channel.channelname).toHtmlEscaped(), channel.thumbnailurl.toHtmlEscaped(),
             channel.name.toHtmlEscaped(), channel.about.toHtmlEscaped());
}

// The first three values are escaped here; figures returns finished markup, and escaping it would
// show its tags as text.
QString videoCard(const Visit& visit, const Video& video) {
    return QString(R"(<a class="card row" href="%1">
<img src="%2/default.jpg" width="126" height="70" loading="lazy" alt=""><div><h2>%3</h2>%4</div></a>)")
        .arg(videoAddress(visit, "watch", video.id).toHtmlEscaped(),
             videoAddress(visit, "vi", video.id).toHtmlEscaped(), video.title.toHtmlEscaped(), figures(video));
}

// Serves both the "embed" and the "v" addresses with nothing but the player on the page.
Reply embedPage(const Visit& visit) {
    const Video video = found(findVideo(visit, visit.rest), "video");
    return htmlPage(video.title, player(visit, video), QString(kPlayerStyle) + kFullPageStyle);
}

// The description is escaped before its line breaks become <br>; the other way round, the tags
// themselves would be escaped.
Reply watchPage(const Visit& visit) {
    const Video video = found(findVideo(visit, visit.rest), "video");
    QString body = QString(R"(<div class="card">%1<p></p><h1>%2</h1>%3<p>%4</p></div>)")
                       .arg(player(visit, video), video.title.toHtmlEscaped(), figures(video),
                            video.description.toHtmlEscaped().replace('\n', "<br>"));
    // A video whose channel has no record still gets its page, only without the card.
    if (const auto channel = findChannel(visit, video.channelname)) body += channelCard(visit, *channel);
    return htmlPage(video.title, body, kPlayerStyle);
}

// Only the part before the first slash names the channel, so "somebody/videos", the form that the
// cards link to, and plain "somebody" open the same page.
Reply channelPage(const Visit& visit) {
    const Channel channel = found(findChannel(visit, visit.rest.section('/', 0, 0)), "channel");
    QString body = channelCard(visit, channel);
    // Goes through all videos and keeps the order of allVideos. A channel without videos shows its
    // card alone.
    for (const Video& video : allVideos(visit)) {
        if (video.channelname == channel.channelname) body += videoCard(visit, video);
    }
    return htmlPage(channel.name, body);
}

// Changes nothing on the server: the channel comes from the query's "add_user", and the page only
// explains where its videos appear.
Reply subscriptionPage(const Visit& visit) {
    const Channel channel = found(findChannel(visit, visit.request.query.value("add_user")), "channel");
    const QString notice =
        QString(R"(<div class="card"><h2>Subscribe to %1</h2>
<p>This community hosts its videos itself, so there is nothing to sign up for: new ones appear in the app under Videos.
Tick the channel there to see only your favourites.</p><a class="button" href="%2/videos">See its videos</a></div>)")
            .arg(channel.name.toHtmlEscaped(), videoAddress(visit, "user", channel.channelname).toHtmlEscaped());
    return htmlPage(channel.name, channelCard(visit, channel) + notice);
}

}  // namespace

// The watch, user and embedding patterns end in "*", and their pages read the remainder from
// visit.rest. The subscription page has a fixed path and takes its channel from the query.
Subject videoPagesSubject() {
    return {.routes = {
                {Method::Get, "video/embed/*", embedPage},
                {Method::Get, "video/v/*", embedPage},
                {Method::Get, "video/watch/*", watchPage},
                {Method::Get, "video/user/*", channelPage},
                {Method::Get, "video/subscription_center", subscriptionPage},
            }};
}

}  // namespace tollundra::server
