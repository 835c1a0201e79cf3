// The usual reply of a paged list: an array of records, and whether more follow.
#pragma once

#include "protocol/json.h"

namespace tollundra::reply {

// `Page` is a RecordPage. Gives nothing unless there is an array under `key`.
template <class Page, class Parse>
std::optional<Page> pageIn(const QJsonObject& reply, const QString& key, Parse parse) {
    if (!reply[key].isArray()) return std::nullopt;
    Page page;
    page.append(json::list(reply[key], parse));
    page.loadMore = json::flag(reply["loadMore"]);
    return page;
}

}  // namespace tollundra::reply
