/*
 * Slides a panel with a text box up from below the screen and keeps the list clear of it. The bar
 * is Hidden, Resting or Raised, and slideTo() is the one place that changes this state, together
 * with the surrounding touch area, the panel's place and the list's padding. Opening raises the
 * bar, the end of typing lowers it to Resting, and a tap outside or an accepted posting hides it.
 */
#include "uploadpage/comments/comment_bar.h"

#include "core/display/spinner.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kHeight = 156;
constexpr double kRaisedRoom = kHeight + kKeyboardHeight;
constexpr double kClearance = 16;
constexpr QSizeF kSendSize{67, 38};
constexpr Millis kSlideTime = 200ms;

QRectF fieldRect() { return {8, 9, screenWidth() - 79, 123}; }
At sendPlace() { return At::center(screenWidth() - 37, 25); }

}  // namespace

// The list's padding is noted before the bar alters it, so that hiding the bar can restore it.
CommentBar::CommentBar(FramedScreen& screen, TableView& list, Handlers handlers)
    : list_(list),
      ownPadding_(list.bottomPadding()),
      handlers_(std::move(handlers)),
      outside_(creator::newImage(screen.contentLayer())),
      field_(addField()),
      send_(addSendButton()),
      counter_(panel_.add<ByteCounter>(At::topRight(fieldRect().right(), fieldRect().bottom() + 5), kCommentLimit,
                                       Font::light(12), gray(80))) {
    auto& ground = panel_.add<Image>(At::topLeft(0, 0), "chattab.png", screenWidth(), kHeight);
    ground.swallowTouches();
    // The ground is added after the controls, so it has to go behind them or it would cover them.
    ground.toBack();
    panel_.setY(screenHeight());

    // Only while the bar is out does the screen around it take touches, and the wheel, from the list.
    outside_.setVisible(false);
    outside_.setHitTestable(false);
    outside_.onTouch(*this, [this](const Touch& touch) {
        touchOutside(touch);
        return true;
    });
}

TextField& CommentBar::addField() {
    const auto started = [this](const TextFieldEvent&) {
        hasEdited_ = true;
        slideTo(Position::Raised);
    };
    const auto edited = [this](const TextFieldEvent& event) {
        // A report that comes in once the bar is hidden is dropped, so it cannot overwrite the
        // draft.
        if (position_ == Position::Hidden) return;
        counter_.count(event.text);
        handlers_.onEdited(event.text);
    };
    const auto finished = [this](const TextFieldEvent&) {
        if (position_ == Position::Raised) slideTo(Position::Resting);
    };
    const QRectF rect = fieldRect();
    return panel_.add<TextField>(
        At::topLeft(rect.left(), rect.top()),
        TextFieldOptions{.id = "sendCommentTextfield",
                         .background = SliceSheet{.filename = "textfield_chattab-slice", .width = 11, .height = 11},
                         .boxType = BoxType::TextBox,
                         .width = rect.width(),
                         .height = rect.height(),
                         .defaultColor = gray(67),
                         .passTouchOnCancel = true,
                         .insertCancelRectIntoGroup = behindPanel_,
                         .onInitiated = {*this, started},
                         .onEdited = {*this, edited},
                         .onFinished = {*this, finished}});
}

Button& CommentBar::addSendButton() {
    return panel_.add<Button>(sendPlace(), "sendComment", kSendSize.width(), kSendSize.height(), *this, [this] {
        field_.finishEditing();
        handlers_.onSend(field_.value());
    });
}

void CommentBar::open(const QString& text, double revealedOffset) {
    field_.setText(text);
    counter_.count(text);
    // A bar that is already out just gets the new text; it neither moves nor scrolls the list.
    if (position_ != Position::Hidden) return;
    slideTo(Position::Raised);
    field_.activate();
    // The position at which the revealed offset sits just above the raised bar. With a screen of
    // 800, a raised room of 400, a list top of 100 and an offset of 500 it is 800 - 400 - 16 - 100
    // - 500 = -216: a list at 0 scrolls there, one at -300 stays.
    const double target = screenHeight() - kRaisedRoom - kClearance - list_.frame().top() - revealedOffset;
    if (target < list_.getContentPosition()) list_.scrollWithinLimits(target, kSlideTime);
}

void CommentBar::closeAfterPosting() {
    // Closing comes first, because a hidden bar ignores edits: emptying the box can then not reach
    // the draft.
    close();
    field_.clear();
    counter_.clear();
}

void CommentBar::close() {
    field_.finishEditing();
    hasEdited_ = false;
    slideTo(Position::Hidden);
}

void CommentBar::setPosting(bool posting) {
    send_.setVisible(!posting);
    // isPosting() is read from spinner_, so removing the spinner also ends the posting state.
    spinner_.reset();
    if (!posting) return;
    spinner_ = panel_.add<Group>();
    spinner_->add<Image>(sendPlace(), "emptySendComment.png", kSendSize.width(), kSendSize.height());
    creator::makeSprite(*spinner_, sendPlace().x, sendPlace().y, {.scale = 0.7});
}

// A touch first lowers the bar. Lifting it closes the bar, unless a posting is under way, while a
// drag beyond 10 passes the touch to the list instead.
void CommentBar::touchOutside(const Touch& touch) {
    if (touch.began()) {
        outside_.takeTouchFocus();
        slideTo(Position::Resting);
    } else if (outside_.hasTouchFocus() && touch.isOver()) {
        outside_.releaseTouchFocus();
        if (isPosting()) return;
        // The report of the last keystroke may still be on its way, and would find the bar closed.
        handlers_.onEdited(field_.value());
        close();
    } else if (outside_.hasTouchFocus() && HandOver::beyond(10).isDue(touch)) {
        list_.takeFocus(touch);
    }
}

void CommentBar::slideTo(Position position) {
    if (std::exchange(position_, position) == position) return;
    const bool isHidden = position == Position::Hidden;
    outside_.setVisible(!isHidden);
    outside_.setHitTestable(!isHidden);
    const double room = position == Position::Raised ? kRaisedRoom : kHeight;
    slide_.cancel();
    slide_ = transitions::to(panel_,
                             {.time = kSlideTime, .ease = Ease::OutQuad, .y = screenHeight() - (isHidden ? 0 : room)},
                             BlockTouch::Yes);

    // The clearance lets the last row, such as the notice of an empty thread, rest clear of the bar.
    list_.setBottomPadding(isHidden ? ownPadding_ : room + kClearance);
    // Lowering or hiding the bar shrinks the padding, which can leave the content beyond its new
    // end; it is then scrolled back.
    const ScrollLimits limits = list_.verticalLimits();
    if (list_.getContentPosition() < std::min(limits.start, limits.end))
        list_.scrollWithinLimits(limits.end, kSlideTime);
}

}  // namespace tollundra::uploadpage
