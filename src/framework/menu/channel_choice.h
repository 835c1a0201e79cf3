// What the video list shows: a category, or the latest videos of the checked channels.
#pragma once

#include <span>

#include "core/app_info.h"

namespace tollundra::menu {

// The `section` that stands for the checked channels.
inline const QString kChannelsSection = QStringLiteral("channels");

// Every change goes straight into the channel lists and the navigation state.
class ChannelChoice {
public:
    ChannelChoice();

    VideoChannels& lists() const { return *lists_; }
    const QString& section() const { return section_; }

    void chooseSection(const QString& section);
    // Also turns from a category to the channels.
    void toggle(VideoChannel& channel);
    void checkAll(std::span<VideoChannel> channels, bool checked);

    // Whether anything has changed since this was last asked.
    bool takeChange() { return std::exchange(hasChanged_, false); }

private:
    void restartFeeds();

    std::shared_ptr<VideoChannels> lists_;
    QString section_;
    bool hasChanged_ = false;
};

}  // namespace tollundra::menu
