/*
 * Fills the right-hand menu with categories and channels, whose rows share one ChannelChoice. The
 * rows are built when the screen calls for them, not in the constructor. Changes add up while the
 * menu is open, and closing it calls onFinish once, or not at all if nothing has changed.
 */
#include "framework/menu/channel_menu.h"

#include "framework/menu/channel_rows.h"
#include "framework/widgets/table_view.h"
#include "platform/native/status_bar.h"

namespace tollundra {
namespace {

constexpr QColor kGround{31, 33, 35};

void addChannels(TableView& list, menu::ChannelChoice& choice, const QString& header,
                 std::span<VideoChannel> channels) {
    if (!channels.empty()) list.insertRow<menu::ChannelHeaderRow>(header, choice, channels);
    for (VideoChannel& channel : channels) list.insertRow<menu::ChannelRow>(choice, channel);
}

}  // namespace

ChannelMenu::ChannelMenu(SlidingGroup& screen, Callback<void()> onFinish) {
    screen.setMenu(MenuSide::Right, *this, {*this, [this, &screen] { build(screen); }});
    screen.onClosed.add(*this, [this, onFinish = std::move(onFinish)] {
        if (choice_.takeChange()) onFinish();
    });
}

void ChannelMenu::build(SlidingGroup& screen) {
    // A later call finds the rows in place and must not add a second list.
    if (!children().empty()) return;
    auto& list = add<TableView>(TableViewOptions{.top = kStatusBarHeight, .bgColor = kGround, .hideScrollBar = true});
    // Added after the list, so it covers whatever of the list reaches up behind the status bar.
    add<Rect>(screenWidth(), kStatusBarHeight, kGround);

    VideoChannels& lists = choice_.lists();
    const Callback<void()> close{screen, [&screen] { screen.close(); }};
    if (!lists.categories.empty()) list.insertRow<menu::ChannelHeaderRow>("Categories", choice_);
    // This row leads back from a category to the checked channels, so it is there even without any
    // categories.
    list.insertRow<menu::CategoryRow>(choice_, VideoCategory{.section = menu::kChannelsSection, .label = "Start"},
                                      close);
    for (const VideoCategory& category : lists.categories) list.insertRow<menu::CategoryRow>(choice_, category, close);
    addChannels(list, choice_, "Partners", lists.partners);
    addChannels(list, choice_, "Channels", lists.others);
}

}  // namespace tollundra
