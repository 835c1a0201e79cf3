/*
 * Filters entries by a case-insensitive substring test.
 */
#include "server/dispatch/search.h"

#include "protocol/json.h"

namespace tollundra::server {

bool matchesSearch(const Call& call, const QJsonObject& entry, const QStringList& keys) {
    const QString wanted = call.params.textOr("searchString");
    // An absent searchString becomes "", which every text contains, so nothing is filtered out
    // then.
    return std::ranges::any_of(
        keys, [&](const QString& key) { return json::text(entry[key]).contains(wanted, Qt::CaseInsensitive); });
}

}  // namespace tollundra::server
