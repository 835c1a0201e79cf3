/*
 * Draws one conversation of the inbox, follows its swipes and deletes it. Summary, separator and
 * delete button hang on one slider group that is wider than the row by the button, so moving the
 * group uncovers the button. Whether the row stands aside is kept apart from the display objects,
 * since render builds these anew and has to put them back in the same position.
 */
#include "messages/inbox/conversation_row.h"

#include "core/text/cuts.h"
#include "framework/avatars/avatar.h"
#include "framework/people/conversation_link.h"
#include "framework/screen_names.h"
#include "framework/widgets/button.h"
#include "messages/conversations_api.h"
#include "platform/time/timers.h"

namespace tollundra::messages {
namespace {

constexpr double kHeight = 44;
constexpr double kTextLeft = 48;
constexpr double kDeleteWidth = 80;
constexpr auto kSlideTime = 200ms;
constexpr QColor kNewsGreen{76, 181, 50};

// News about the last action wins over the nicknames. Without news, the nicknames appear only if
// the session has a name of its own; otherwise the line is empty, and drawSummary then centres the
// title at 22 instead of 15.
QString secondLine(const PmSession& session) {
    switch (session.status) {
        case PmSession::Status::Closed: return session.lastActionBy + " has closed this session.";
        case PmSession::Status::NewMessage: return session.lastActionBy + " has sent a new private message.";
        case PmSession::Status::InvitedUser: return session.lastActionBy + " has been added to the PM session.";
        case PmSession::Status::None: break;
    }
    return session.sessionName.isEmpty() ? QString() : cutToCharacters(session.nicknames, 54, "...");
}

// Each call runs one half of the beat and its completion starts the next: from alpha 1 down to
// 0.6, then, as 0.6 is below 1, back up to 1.
void pulse(DisplayObject& title) {
    const Tween half{.time = 600ms, .ease = Ease::InOutQuad, .alpha = title.alpha() < 1 ? 1 : 0.6};
    tweenTo(title, half, {title, [&title] { pulse(title); }});
}

}  // namespace

ConversationRow::ConversationRow(std::shared_ptr<PmSession> session, Callback<void()> onDeleted)
    : TableRow(clearRow(kHeight)), session_(std::move(session)), onDeleted_(std::move(onDeleted)) {}

void ConversationRow::render(RowView& view) {
    slider_ = view.add<Group>();
    slider_->setX(isAside_ ? -kDeleteWidth : 0);
    drawSummary(slider_->add<Group>());
    // Longer than the row by the button's width, so that the line still reaches the right edge
    // when the slider stands 80 to the left.
    slider_->add<Rect>(0, kHeight - 1, width() + kDeleteWidth, 1, white(50));
    deleteButton_ = slider_->add<Button>(
        At::bottomLeft(width(), kHeight), "pm_deleterow", kDeleteWidth, kHeight + 1, view,
        [this] { deleteConversation(); }, kInList);
    deleteButton_->setVisible(isAside_);
}

void ConversationRow::drawSummary(Group& summary) const {
    const PmSession& session = *session_;
    const QString face = session.users.empty() ? QString() : session.users.front().avatar;
    summary.add<RoundAvatar>(At::centerLeft(10, kHeight / 2), face, 3.5);

    const QString detail = secondLine(session);
    auto& title = summary.add<Text>(At::centerLeft(kTextLeft, detail.isEmpty() ? kHeight / 2 : 15),
                                    cutToCharacters(session.title(), 24, "..."), Font::bold(14));
    summary.add<Text>(At::topLeft(kTextLeft, 25), detail, Font::light(10), white(210));

    if (session.status == PmSession::Status::Closed) {
        summary.setAlpha(0.6);
    } else if (session.status != PmSession::Status::None) {
        title.setColor(kNewsGreen);
        pulse(title);
    }
}

void ConversationRow::onEvent(RowEvent event) {
    highlight_.follow(*view(), event);
    if (isSelection(event)) {
        openConversation(*session_, screens::kPmMenu);
    } else if (event != RowEvent::Press) {
        // Neither a selection nor a press gets here, and of the rest only a swipe to the left
        // opens the row; the others close it.
        slide(event == RowEvent::SwipeLeft);
    }
}

void ConversationRow::slide(bool aside) {
    // The exchange stores the new state and yields the old one, so a repeated swipe in the same
    // direction ends here and does not restart the slide.
    if (std::exchange(isAside_, aside) == aside) return;
    sliding_.cancel();
    // Shown before the slide in both directions, as the button has to be seen while it moves. The
    // completion hides it again if the row has ended closed.
    deleteButton_->setVisible(true);
    sliding_ = transitions::to(*slider_, {.time = kSlideTime, .ease = Ease::InOutQuad, .x = aside ? -kDeleteWidth : 0},
                               BlockTouch::Yes, {*slider_, [this] { deleteButton_->setVisible(isAside_); }});
}

void ConversationRow::deleteConversation() {
    api::deletePmSession(*session_);
    // Goes left by the widths of button and row together, so that both leave the view: in a row
    // 320 wide, x ends at -400.
    transitions::to(*slider_, {.time = kSlideTime, .ease = Ease::InOutQuad, .x = -kDeleteWidth - width()},
                    BlockTouch::Yes);
    // Not the slide's own completion, which a redraw of the row would drop.
    after(*this, kSlideTime, [this] {
        table().deleteRow(*this);
        onDeleted_();
    });
}

}  // namespace tollundra::messages
