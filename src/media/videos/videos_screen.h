// The videos of the chosen channels or of a category, merged into one list.
#pragma once

#include "framework/lists/paged_list.h"
#include "framework/screen/framed_screen.h"
#include "media/videos/feed_merge.h"
#include "uploads/seen_list.h"

namespace tollundra::media {

// The backlog is part of the page, so that a cached page brings it back too.
struct VideoListPage : VideoPage {
    Backlog backlog;
};

class VideosScreen : public FramedScreen {
public:
    VideosScreen();

private:
    using List = PagedList<VideoListPage>;

    void entered() override;
    void restart();

    List::Source source();
    void nextPage(int size, const List::OnPage& onPage);
    void readFeeds(const std::function<void()>& done);
    VideoListPage takeFromBacklog(int size);
    void addRows(const std::shared_ptr<VideoRecord>& video);
    void open(const std::shared_ptr<VideoRecord>& video);

    List list_;
    uploads::SeenList seen_;
    // The uploader of the latest header, kept up only when sorting by channel.
    QString lastHeader_;
    // True while a page's rows are being added, so that rows drawn later do not fade in.
    bool isRendering_ = false;
};

}  // namespace tollundra::media
