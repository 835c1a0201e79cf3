// The game's versions for one platform at a time, under the card that subscribes to new ones.
#pragma once

#include "framework/lists/paged_list.h"
#include "framework/screen/framed_screen.h"
#include "media/stories/push_card.h"
#include "media/stories/story_page.h"

namespace tollundra::media {

class UpdatesScreen : public FramedScreen {
public:
    UpdatesScreen();

private:
    void entered() override;
    void drawTabs(RowView& view);
    void startList();
    void switchTo(const QString& platform);

    QString platform_ = entry().platform;
    TableView& table_;
    PushCard& card_;
    TableRow& tabs_;
    // Each platform gets a new one, and a reply to an earlier one finds nobody waiting.
    std::optional<PagedList<StoryPage>> list_;
};

}  // namespace tollundra::media
