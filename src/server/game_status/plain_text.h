// Turns what game servers announce, with its colour codes and rich text, into the one plain line that the app draws.
#pragma once

#include <QJsonValue>

namespace tollundra::server {

// Drops the formatting codes ("§" and the letter after it), makes every run of white space one blank, trims, and cuts
// to kLongestName characters.
QString plainText(const QString& formatted);

// The same for a text component: a text, a list of components, or an object whose `text` (or `translate`, with its
// `with` filled in) is followed by its `extra`.
QString plainText(const QJsonValue& component);

}  // namespace tollundra::server
