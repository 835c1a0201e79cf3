// Putting outside text into HTML, and reading the entities in text from outside services.
#pragma once

#include <QString>

namespace tollundra {

// Safe between tags and inside attributes with either kind of quotes.
QString htmlEscape(const QString& text);

namespace creator {

// Knows the accented Latin letters, a few signs and the decimal numbers up to 255. The rest stays as it is, "&quot;",
// "&lt;" and "&gt;" too.
QString html_decode(const QString& text);

}  // namespace creator
}  // namespace tollundra
