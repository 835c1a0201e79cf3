// The older form of the news: pages of the server's own size, and the total in place of a flag.
#pragma once

#include "core/network/request.h"

namespace tollundra::media {

struct OlderNewsItem {
    QString header;
    QString day;
    QString month;
    QString news;
};

struct OlderNewsPage {
    std::vector<OlderNewsItem> items;
    int total = 0;
};

namespace api {

void getOlderNews(const Owner& owner, int start, OnReply<OlderNewsPage> done);
// Empty when the reply is no number.
void getNewsSubscribersAmount(const Owner& owner, OnReply<std::optional<qint64>> done);

}  // namespace api
}  // namespace tollundra::media
