// Asking the server for a page of news or of updates.
#pragma once

#include "core/network/request.h"
#include "framework/lists/pager.h"
#include "media/stories/story_row.h"

namespace tollundra::media {

using StoryPage = RecordPage<Story>;

struct StoryQuery {
    QString searchString;
    QString platform;
    PageRange range;
};

namespace api {

void getNews(const Owner& owner, const StoryQuery& query, OnReply<StoryPage> done);
void getUpdates(const Owner& owner, const StoryQuery& query, OnReply<StoryPage> done);

}  // namespace api
}  // namespace tollundra::media
