/*
 * Writes each choice into the shared channel lists or the navigation state and raises a flag that
 * takeChange() reads and clears. Choosing the present section again does nothing.
 */
#include "framework/menu/channel_choice.h"

#include "core/navigation.h"

namespace tollundra::menu {

ChannelChoice::ChannelChoice()
    : lists_(appInfo().minecrafttvchannels), section_(creator::getSceneProperties().section) {}

void ChannelChoice::chooseSection(const QString& section) {
    if (section == section_) return;
    section_ = section;
    creator::update({.section = section, .start = 0});
    hasChanged_ = true;
}

void ChannelChoice::toggle(VideoChannel& channel) {
    channel.checked = !channel.checked;
    // This does nothing if the channels are already shown, so restartFeeds() has to raise the flag
    // for the tick itself.
    chooseSection(kChannelsSection);
    restartFeeds();
}

void ChannelChoice::checkAll(std::span<VideoChannel> channels, bool checked) {
    for (VideoChannel& channel : channels) channel.checked = checked;
    restartFeeds();
}

void ChannelChoice::restartFeeds() {
    creator::update({.pop = 25, .start = 0});
    hasChanged_ = true;
}

}  // namespace tollundra::menu
