// The news as calendar cards, with a row that loads more. It is registered by name; no screen leads here.
#pragma once

#include "framework/screen/framed_screen.h"
#include "media/news/older/api.h"

namespace tollundra::media {

class OlderNewsScreen : public FramedScreen {
public:
    OlderNewsScreen();

private:
    void addLoadingView();
    void addSubscriptionButton();
    void fetch(int start);
    void take(const OlderNewsPage& page);

    TableView& table_;
    Ref<Group> loadingView_;
    Ref<TableRow> loadMoreRow_;
    int shown_ = 0;
};

}  // namespace tollundra::media
