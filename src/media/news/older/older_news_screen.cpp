#include "media/news/older/older_news_screen.h"

#include "core/display/spinner.h"
#include "core/globals.h"
#include "framework/screen_names.h"
#include "media/news/older/rows.h"
#include "media/news/older/subscription_button.h"
#include "media/stories/api.h"
#include "platform/time/timers.h"

namespace tollundra::media {

OlderNewsScreen::OlderNewsScreen()
    : FramedScreen(screens::kNews2,
                   {.title = "News", .toolbar = {.line = true}, .button = FrameButton::Menu, .collapses = true}),
      table_(addTable({.top = 61, .topPadding = 10, .disableSwipeEvents = true})) {
    addLoadingView();
    addSubscriptionButton();
    table_.insertRow<SubscribersRow>();
    after(visit(), 220ms, [this] { fetch(entry().start); });
}

void OlderNewsScreen::addLoadingView() {
    auto& view = contentLayer().add<Group>();
    loadingView_ = view;
    view.moveTo(screenWidth() / 2, screenHeight() / 2);
    creator::makeSprite(view, 0, -80);
    view.add<Text>(At::center(0, -60), "Fetching news..", Font::light(12), white(204));
    after(view, 10s, [&view] {
        view.add<Text>(At::center(0, -47), "(Make sure you have an internet connection)", Font::italic(10), white(204));
    });
}

void OlderNewsScreen::addSubscriptionButton() {
    subscriptions::makeButton(
        toolbar().contents(),
        {.check_post = "check_news_subscription",
         .sub_post = kNewsFeed.toggleAction,
         .sub_text = "Thank you for subscribing to our newsletter! Whenever new news are posted you will now be "
                     "notified directly.",
         .unsub_text = "You have unsubscribed to our newsletter.",
         .gamecenter = true,
         .post_params = {{"pushtoken", globals().pushtoken}}});
}

void OlderNewsScreen::fetch(int start) {
    api::getOlderNews(*this, start, [this](const OlderNewsPage& page) { take(page); });
}

void OlderNewsScreen::take(const OlderNewsPage& page) {
    const TableView::Batch batch(table_);
    dispose(loadingView_);
    if (loadMoreRow_) table_.deleteRow(*loadMoreRow_);
    for (const OlderNewsItem& item : page.items) table_.insertRow<CalendarRow>(item, shown_++ == 0);
    if (shown_ != page.total) {
        loadMoreRow_ = table_.insertRow<LoadMoreRow>(Callback<void()>(visit(), [this] { fetch(shown_); }));
    }
}

}  // namespace tollundra::media
