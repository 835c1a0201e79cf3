#include "messages/conversation/message_list.h"

#include "messages/conversation/message_rows.h"
#include "platform/time/timers.h"

namespace tollundra::messages {
namespace {

constexpr double kFirstRowGap = 3;
// Taken off the frame, because a scroll by code would not leave a bottom padding free.
constexpr double kLastRowGap = 10;
// After a longer silence, a message shows its author and age again.
constexpr qint64 kSecondsUnderOneHeader = 600;
// A reader who has scrolled further back is not disturbed by new entries.
constexpr double kFollowingDistance = 600;

}  // namespace

MessageList::MessageList(Conversation& conversation, double top, double bottom, Callback<void(Text&)> onTextDrawn)
    : TableView({.top = top,
                 .height = bottom - top - kLastRowGap,
                 .bgColor = kTransparent,
                 .topPadding = kFirstRowGap,
                 .noLines = true}),
      onTextDrawn_(std::move(onTextDrawn)) {
    if (!conversation.isLoaded()) {
        loadingRow_ = insertRow<LoadingRow>(Notice{.text = "Fetching messages", .font = Font::light(14)});
    }
    conversation.onEntries.add(*this, std::bind_front(&MessageList::show, this));
    conversation.onSuspension.add(*this, [this](bool suspended) { setAlpha(suspended ? 0.5 : 1); });
    conversation.onAgesStale.add(*this, [this] {
        for (DateRow* row : rowsOf<DateRow>()) row->refresh();
    });
}

void MessageList::setHiddenHeight(double height, Millis time) {
    setTopPadding(kFirstRowGap + height);
    if (height > 0 || getContentPosition() > topPadding()) scrollToEnd(time);
}

void MessageList::show(const std::vector<PmMessage>& entries, Conversation::Origin origin) {
    using enum Conversation::Origin;
    const Batch batch(*this);
    if (loadingRow_) deleteRow(*loadingRow_);
    for (const PmMessage& entry : entries) append(entry, origin != History);
    if (entries.empty() || (origin == Poll && !isNearEnd())) return;
    after(*this, 50ms, [this, origin] { scrollToEnd(origin == History ? 200ms : 100ms); });
}

void MessageList::append(const PmMessage& entry, bool fadesIn) {
    const bool hasHeader = !entry.isEvent() && (entry.author.udid != lastHeaderSender_ ||
                                                entry.sentAt - lastRowTime_ > kSecondsUnderOneHeader);
    if (hasHeader) {
        lastHeaderSender_ = entry.author.udid;
        insertRow<DateRow>(entry.diff);
    }
    insertRow<MessageRow>(entry, MessageLook{hasHeader, fadesIn}, onTextDrawn_);
    lastRowTime_ = entry.sentAt;
}

bool MessageList::isNearEnd() const { return getContentPosition() + rows().back()->topOffset() <= kFollowingDistance; }

void MessageList::scrollToEnd(Millis time) {
    const double end = std::min(topPadding(), frame().height() - virtualContentHeight());
    // A move blocks touches, even one that goes nowhere.
    if (end != getContentPosition()) scrollToY(end, time);
}

}  // namespace tollundra::messages
