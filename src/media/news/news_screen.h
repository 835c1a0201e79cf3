// The game's news, under the newest tweet and the card that subscribes to them.
#pragma once

#include "framework/lists/paged_list.h"
#include "framework/screen/framed_screen.h"
#include "media/stories/push_card.h"
#include "media/stories/story_page.h"

namespace tollundra::media {

class NewsScreen : public FramedScreen {
public:
    NewsScreen();

private:
    void entered() override;
    PagedList<StoryPage>::Source source();
    void openTweets();

    TableView& table_;
    PushCard& card_;
    PagedList<StoryPage> list_;
};

}  // namespace tollundra::media
