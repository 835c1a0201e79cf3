// The pages with which the server stands in for outside sites, in one look that suits a phone.
#pragma once

#include "protocol/json.h"
#include "server/http/message.h"

namespace tollundra::server {

// The app's icon, as a path of the site.
inline constexpr char kSiteIcon[] = "icon-tollundra(200x200).png";

// A text of a host file, fit to stand in a page.
inline QString asHtml(const QJsonValue& value) { return json::text(value).toHtmlEscaped(); }

// `title` is plain text. `body` is HTML, so whatever goes into it is escaped first; besides the plain elements it may
// use the classes card, row (a picture beside its text), icon, button and faint. `style` is further CSS.
Reply htmlPage(const QString& title, const QString& body, const QString& style = {});

}  // namespace tollundra::server
