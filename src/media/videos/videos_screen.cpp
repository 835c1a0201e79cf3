/*
 * Shows the videos of several feeds as one list that grows page by page. The list asks nextPage
 * for videos, which come from the backlog while it holds some; once it is empty, readFeeds asks
 * each chosen feed for its next entries and FeedMerge combines the replies. takeFromBacklog then
 * cuts off a page, and addRows turns its videos into rows. The navigation state, read through
 * entry(), decides the feeds, the sort and the search.
 */
#include "media/videos/videos_screen.h"

#include "framework/list_padding.h"
#include "framework/menu/channel_menu.h"
#include "framework/menu/menu_button.h"
#include "framework/rate_app.h"
#include "framework/screen/single_upload.h"
#include "framework/screen_names.h"
#include "media/videos/video_rows.h"
#include "platform/time/timers.h"

namespace tollundra::media {
namespace {

VideoSort sortOf(const SceneProperties& query) {
    if (query.sort == "views") return VideoSort::Views;
    return query.sort == "channels" ? VideoSort::Channels : VideoSort::New;
}

// With no channel checked, all of them count.
std::vector<VideoFeed> feedsOf(const SceneProperties& query) {
    if (query.section != menu::kChannelsSection) return {VideoFeed::ofCategory(query.section)};
    std::vector<VideoFeed> all;
    std::vector<VideoFeed> checked;
    for (const auto* channels : {&query.channels->partners, &query.channels->others}) {
        // Numbers start again at 1 for each group: two partners and three others give 1, 2 and
        // then 1, 2, 3. Unchecked channels are counted too, so a channel's number does not depend
        // on what is checked.
        int channelnr = 0;
        for (const VideoChannel& channel : *channels) {
            all.push_back(VideoFeed::ofChannel(channel, ++channelnr));
            if (channel.checked) checked.push_back(all.back());
        }
    }
    return checked.empty() ? all : checked;
}

Paging paging() {
    return {.reach = [] { return std::max(10 * VideoRow::kHeight, screenHeight()); },
            .laterPop = std::nullopt,
            .loading = {"Fetching videos"},
            .empty = {"No videos available"}};
}

}  // namespace

VideosScreen::VideosScreen()
    : FramedScreen(screens::kVideos, {.title = creator::getSceneProperties().pageLabel,
                                      .button = FrameButton::Menu,
                                      .collapses = true,
                                      .masked = true,
                                      .barScrollsList = false,
                                      .keepsLayerOrder = true}),
      list_(*this, addTable({.top = kBelowSubMenu, .bottomPadding = creator::getPadding().bottompadding}), paging(),
            source()) {
    add<ChannelMenu>(slidingGroup(), Callback<void()>(visit(), [this] { restart(); })).toBack();
    toolbar().contents().add<MenuButton>(slidingGroup(), MenuSide::Right);
    addSubMenu({.choices = {"New", "Views", "Channels"}, .list = &list_.table()});
    // At the foot, where the list's bottom padding keeps its room: nothing lies under this screen's list.
    addBanner();
    rateapp::checkHasRated();

    // With a cached page the first load is started here, once the backlog is back in place, and
    // entered() leaves it alone. Without one, entered() starts it. Changing one condition without
    // the other would load twice or not at all.
    if (const auto cached = entry().cachedPage<VideoListPage>()) {
        list_.page().backlog = cached->backlog;
        after(visit(), 200ms, [this] { list_.load(); });
    }
}

void VideosScreen::entered() {
    if (!entry().cachedPage<VideoListPage>()) list_.load();
}

// The channel menu has already written its choice into the navigation state. The list starts over on this screen,
// whose menus stay as they are; the sort bar builds a new screen instead.
void VideosScreen::restart() {
    creator::dropCachedPage();
    creator::update({.channels = appInfo().minecrafttvchannels, .listPos = 0});
    readEntryAgain();
    // Otherwise a new list that begins with the channel of the old list's last header would get no
    // header for it.
    lastHeader_.clear();
    list_.restart();
}

VideosScreen::List::Source VideosScreen::source() {
    // Only the size of the range is used: the place to go on from is kept for each feed in the
    // backlog.
    return {.fetch = {*this, [this](PageRange range, const List::OnPage& onPage) { nextPage(range.pop, onPage); }},
            .addRows = {*this, [this](const std::shared_ptr<VideoRecord>& video) { addRows(video); }},
            .beforeRows = {*this, [this](const VideoListPage&) { isRendering_ = true; }},
            .afterRows = {*this, [this](const VideoListPage&) { isRendering_ = false; }}};
}

void VideosScreen::nextPage(int size, const List::OnPage& onPage) {
    const auto deliver = [this, size, onPage] { onPage(takeFromBacklog(size)); };
    // Waiting videos go out without a request, even if they are fewer than asked for: with 12
    // waiting and a size of 30, the page has 12.
    list_.page().backlog.unrendered.empty() ? readFeeds(deliver) : deliver();
}

// The backlog changes only once every feed has answered, so leaving in between loses nothing.
void VideosScreen::readFeeds(const std::function<void()>& done) {
    // The service searches a channel, but not a category.
    const bool isCategory = entry().section != menu::kChannelsSection;
    const QString& search = entry().searchString;
    const auto merge = std::make_shared<FeedMerge>(list_.page().backlog, sortOf(entry()), isCategory ? search : "");
    const auto finish = [this, merge, done] {
        list_.page().backlog = merge->finish();
        done();
    };

    const std::vector<VideoFeed> feeds = feedsOf(entry());
    // Without feeds no reply would ever come to end the round, so it ends here, and the loop below
    // does nothing.
    if (feeds.empty()) finish();
    // Set to the full count before the first request, so that an early reply cannot end the round:
    // with three feeds it goes 3, 2, 1, 0. A failed feed counts down as well, because getVideos
    // then answers with no entries.
    const auto awaited = std::make_shared<size_t>(feeds.size());
    for (const VideoFeed& feed : feeds) {
        const FeedQuery query{list_.page().backlog.startOf(feed), sortOf(entry()), isCategory ? "" : search};
        api::getVideos(list_.requests(), feed, query, [merge, feed, awaited, finish](const FeedEntries& entries) {
            merge->add(feed, entries);
            if (--*awaited == 0) finish();
        });
    }
}

VideoListPage VideosScreen::takeFromBacklog(int size) {
    Backlog& backlog = list_.page().backlog;
    std::vector<VideoRecord>& waiting = backlog.unrendered;
    const auto end = waiting.begin() + std::min<std::ptrdiff_t>(size, std::ssize(waiting));
    VideoListPage page;
    page.append({waiting.begin(), end});
    waiting.erase(waiting.begin(), end);
    // More is promised while videos wait here or a feed stopped early, so a short page need not be
    // the last.
    page.loadMore = backlog.feedsHaveMore || !waiting.empty();
    return page;
}

void VideosScreen::addRows(const std::shared_ptr<VideoRecord>& video) {
    // Written before the row is built, because the check for seen videos below uses the category.
    video->category = entry().category;
    video->platform = entry().platform;
    // lastHeader_ outlasts the page, so a channel whose videos run over into the next page gets no
    // second header there.
    if (sortOf(entry()) == VideoSort::Channels && std::exchange(lastHeader_, video->uploader) != video->uploader) {
        list_.table().insertRow<ChannelHeaderRow>(video->uploader);
    }
    list_.table().insertRow<VideoRow>(video, VideoRowOptions{.isNew = !seen_.contains(video->category, video->id),
                                                             .fadesIn = {*this, [this] { return isRendering_; }},
                                                             .onOpen = {visit(), [this, video] { open(video); }}});
}

void VideosScreen::open(const std::shared_ptr<VideoRecord>& video) {
    list_.goDeeper(screens::kSeed, {.listPos = 0,
                                    .page = screens::kSeed,
                                    .pop = kCommentsPerPage,
                                    .script = "getChannels",
                                    .start = 0,
                                    .which = list_.indexOf(video)});
}

}  // namespace tollundra::media
