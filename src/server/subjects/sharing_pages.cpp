// Stand-ins for the outside pages to which an upload can be taken: the game's skin page and the social networks'
// composers.
#include "server/dispatch/subject.h"
#include "server/http/html_page.h"

namespace tollundra::server {
namespace {

QString note(const QString& text) { return "<p class=\"faint\">" + text.toHtmlEscaped() + "</p>"; }

QString card(const QString& html) { return "<div class=\"card\">" + html + "</div>"; }

// Shows only this site's own pictures, so that a made-up address cannot send a visitor's browser elsewhere.
Reply skinPage(const Visit& visit) {
    const QString address = visit.request.query.value("url");
    if (!address.startsWith(visit.site)) throw Refusal(Status::BadRequest, "not a picture of this site");
    const QString body =
        card(QString(R"(<img class="skin" alt="The skin" src="%1">)").arg(address.toHtmlEscaped())) +
        "<p>To wear this skin on a PC, save it and choose the file in your profile on the game's own site.</p>" +
        note("This page stands in for that site, and changes no account.");
    return htmlPage("Change your skin", body, ".skin{display:block;width:100%;image-rendering:pixelated}");
}

Reply draftPage(const QString& network, const QString& message, const QString& link) {
    const QString draft = "<p>" + message.toHtmlEscaped() + "</p>" + note(link);
    return htmlPage("Share on " + network,
                    "<h1>Share on " + network + "</h1>" + card(draft) +
                        note("This page stands in for " + network + ", and posts nothing. Copy the text to share it."));
}

Reply tweetPage(const Visit& visit) {
    return draftPage("Twitter", visit.request.query.value("text"), visit.request.query.value("url"));
}

Reply facebookPostPage(const Visit& visit) {
    return draftPage("Facebook", visit.request.query.value("quote"), visit.request.query.value("u"));
}

}  // namespace

Subject sharingPagesSubject() {
    return {.routes = {
                {Method::Get, "game/profile/skin/remote", skinPage},
                {Method::Get, "twitter/intent/tweet", tweetPage},
                {Method::Get, "facebook/sharer/sharer.php", facebookPostPage},
            }};
}

}  // namespace tollundra::server
