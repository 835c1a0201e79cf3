// One page of a list, as the keys `start` and `pop` ask for it.
#pragma once

#include "server/dispatch/subject.h"

namespace tollundra::server {

struct Paging {
    // The app may ask for all the pages it has loaded so far in one go.
    static constexpr qint64 kMostRows = 5000;

    static Paging of(const Params& params);

    qint64 start = 0;
    qint64 count = 0;
};

struct Page {
    Rows rows;
    bool hasMore = false;
};

// `query` ends in an ORDER BY that leaves no ties, or pages would overlap.
Page fetchPage(Database& db, Sql query, Paging paging);

// The page that the call asks for, as most lists are answered: its records under `key`, and `loadMore`.
QJsonObject pageReply(const Call& call, const QString& key, const Sql& query,
                      const std::function<QJsonObject(const Row&)>& toRecord = &Row::json);

// A page cut from the entries of a host file.
struct ArrayPage {
    QJsonArray entries;
    bool hasMore = false;
};
ArrayPage cutPage(const QJsonArray& entries, Paging paging);

}  // namespace tollundra::server
