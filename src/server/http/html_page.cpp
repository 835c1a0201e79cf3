/*
 * Fills one fixed HTML skeleton with a title, extra CSS and a body, and returns it as a UTF-8 HTML
 * reply.
 */
#include "server/http/html_page.h"

namespace tollundra::server {
namespace {

// The extra CSS at %2 follows the built-in rules, so that at equal specificity it overrides them.
// A literal percent sign here must not stand before a digit, or arg() takes it for a place.
constexpr auto kPage = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1</title>
<link rel="icon" href="data:,">
<style>
* { box-sizing: border-box; }
body { max-width: 640px; margin: 0 auto; padding: 16px; background: #f1f3f7; color: #1c2433;
       font: 15px/1.45 Roboto, sans-serif; overflow-wrap: break-word; }
h1 { margin: 0 0 6px; font-size: 22px; line-height: 1.2; }
h2 { margin: 0 0 2px; font-size: 15px; line-height: 1.25; }
a { color: inherit; text-decoration: none; }
p a { color: #1f63c6; }
img { max-width: 100%; border-radius: 6px; }
.card { margin-bottom: 12px; padding: 12px; border-radius: 10px; background: white; box-shadow: 0 1px 3px #0002; }
.row { display: flex; align-items: center; gap: 12px; }
.row > div { min-width: 0; }
.icon { width: 72px; height: 72px; border-radius: 16px; }
.button { display: inline-block; padding: 9px 22px; border-radius: 6px; background: #1a8630; color: white;
          font-weight: 500; }
.faint { color: #5d6779; font-size: 13px; }
%2
</style>
%3
</html>
)";

}  // namespace

Reply htmlPage(const QString& title, const QString& body, const QString& style) {
    // One call with all three texts replaces the places in a single pass, so a "%3" within a title
    // stays as it is; chained calls would fill it in.
    return {QString(kPage).arg(title.toHtmlEscaped(), style, body).toUtf8(), "text/html; charset=utf-8"};
}

}  // namespace tollundra::server
