// The usual reply of a paged list: an array of records, and whether more follow.
#pragma once

#include "core/network/replies.h"

namespace tollundra::reply {

// `Page` is a RecordPage. Gives nothing unless there is an array under `key`.
template <class Page, class Parse>
std::optional<Page> pageIn(const QJsonObject& reply, const QString& key, Parse parse) {
    if (!reply[key].isArray()) return std::nullopt;
    Page page;
    page.append(json::list(reply[key], parse));
    page.loadMore = reply["loadMore"].toBool();
    return page;
}

// The parser for a reply that holds nothing else.
template <class Page, class Parse>
auto page(const QString& key, Parse parse) {
    return object([key, parse](const QJsonObject& parsed) { return pageIn<Page>(parsed, key, parse); });
}

}  // namespace tollundra::reply
