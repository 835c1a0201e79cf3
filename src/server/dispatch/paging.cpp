/*
 * Cuts lists into pages, in the database or from a JSON array in memory, and tells whether more
 * follows.
 */
#include "server/dispatch/paging.h"

namespace tollundra::server {

Paging Paging::of(const Params& params) {
    // Keeps start and count within int, so that their sum cannot overflow in cutPage(). A `pop` of
    // 9000 is lowered to 5000, not refused.
    constexpr qint64 kSaneLimit = std::numeric_limits<int>::max();
    return {params.integer("start", 0, kSaneLimit), std::min(params.integer("pop", 0, kSaneLimit), kMostRows)};
}

Page fetchPage(Database& db, Sql query, Paging paging) {
    // Asks for one row too many: with a count of 20, a 21st row proves that more follow, and is
    // dropped.
    Page page{db.rows(query.add("LIMIT ? OFFSET ?", paging.count + 1, paging.start))};
    page.hasMore = std::ssize(page.rows) > paging.count;
    if (page.hasMore) page.rows.pop_back();
    return page;
}

QJsonObject pageReply(const Call& call, const QString& key, const Sql& query,
                      const std::function<QJsonObject(const Row&)>& toRecord) {
    const Page page = fetchPage(call.db, query, Paging::of(call.params));
    return {{key, jsonArray(page.rows, toRecord)}, {"loadMore", page.hasMore}};
}

ArrayPage cutPage(const QJsonArray& entries, Paging paging) {
    // A start past the end leaves nothing to copy and hasMore false.
    const qint64 end = std::min<qint64>(paging.start + paging.count, entries.size());
    ArrayPage page{.hasMore = end < entries.size()};
    for (qint64 i = paging.start; i < end; ++i) page.entries.append(entries[i]);
    return page;
}

}  // namespace tollundra::server
