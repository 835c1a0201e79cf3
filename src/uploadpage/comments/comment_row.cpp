/*
 * Draws one comment in the list and handles the touches on it. The row keeps the comment and its
 * age, while render() builds the view's parts; the references to those parts can therefore be
 * empty, and the other methods test for that first. Actions go to the callback given at
 * construction, but votes are handled here: shown at once, then sent, and taken back if the
 * uploader has blocked the viewer.
 */
#include "uploadpage/comments/comment_row.h"

#include "core/alerts/alerts.h"
#include "core/alerts/prompts.h"
#include "core/globals.h"
#include "core/text/age.h"
#include "core/text/cuts.h"
#include "framework/avatars/avatar.h"
#include "framework/lists/notice_rows.h"
#include "framework/widgets/tappable.h"
#include "platform/time/timers.h"
#include "uploadpage/comments/vote_rules.h"
#include "uploadpage/links/link_sheet.h"
#include "uploadpage/upload_page.h"

namespace tollundra::uploadpage {
namespace {

constexpr double kTextLeft = 56;
constexpr double kHeadingY = 15;
constexpr double kMessageTop = 26;
constexpr double kActionWidth = 40;
constexpr double kActionHeight = 26;
constexpr Font kMessageFont = Font::light(12);
constexpr Millis kAnimationTime = 300ms;
constexpr Millis kFadeOutTime = 80ms;
constexpr qint64 kEditWindowSeconds = 300;

TextBox messageBox() { return {.width = screenWidth() - 108}; }

// A measured height of 14 gives 65 + 14 = 79, and one of 42 gives 65 + 42 - 12 = 95.
double heightFor(const QString& message) {
    const double text = std::ceil(measureText(message, kMessageFont, messageBox()).height());
    return 65 + (text > 25 ? text - 12 : text);
}

QString nickLabel(const QString& nickname) {
    // At a scale of 1 the limit passed on is 25, at 1.5 it is 38; drawHeading() shortens the name
    // further when the room is smaller.
    const auto tooLong = static_cast<qsizetype>(std::ceil(26 * globals().scaleFrom320));
    return cutToCharacters(nickname, tooLong - 1, "...");
}

QString imageOf(CommentAction action) {
    switch (action) {
        case CommentAction::Reply: return "reply";
        case CommentAction::Edit: return "edit";
        case CommentAction::Delete: return "deleteComment";
        case CommentAction::Options: return "spam";
        case CommentAction::Moderate: break;
    }
    return "mod_spam";
}

}  // namespace

// The height is measured in the base initialiser, before the comment is moved from.
CommentRow::CommentRow(UploadPage& page, Comment comment, OnAction onAction)
    : TableRow(clearRow(heightFor(comment.message))),
      page_(page),
      comment_(std::make_shared<Comment>(std::move(comment))),
      onAction_(std::move(onAction)),
      insertTime_(unixTime()) {
    updateAge();
}

bool CommentRow::isHighlighted() const { return page_.upload().commentid == comment_->id; }

void CommentRow::setMessage(const QString& message) {
    comment_->message = message;
    setHeight(heightFor(message));
}

void CommentRow::updateAge() {
    // The server's age grows by the time since the row was made: 120 at first, 180 a minute later.
    // The label is kept for a view that is drawn later.
    ageLabel_ = ageLabel(comment_->diff + unixTime() - insertTime_);
    if (age_) age_->setText(ageLabel_);
}

void CommentRow::updateTopLine() {
    // Reads the row above, so this one must not be the first of its table. The line shows between
    // two comments, not under another kind of row.
    if (topLine_) topLine_->setVisible(dynamic_cast<CommentRow*>(table().rows()[index() - 1].get()) != nullptr);
}

void CommentRow::slideFrom(double distance) {
    if (!contents_) return;
    contents_->moveBy(0, distance);
    tweenTo(*contents_, {.time = kAnimationTime, .ease = Ease::OutQuad, .y = 0});
}

// A scroll may take the view away in mid-fade, so the wait does not hang on the tween.
void CommentRow::fadeOut(const Callback<void()>& done) {
    // Without a view nothing can fade, and `done` runs before this call returns.
    if (!contents_) return done();
    tweenTo(*contents_, {.time = kFadeOutTime, .ease = Ease::OutQuad, .alpha = 0});
    after(*this, kFadeOutTime, done);
}

void CommentRow::render(RowView& view) {
    auto& contents = view.add<Group>();
    contents_ = contents;
    contents.add<Rect>(width(), height(), backgroundColor());
    drawHeading(contents);

    auto& message = contents.add<Text>(At::topLeft(kTextLeft, kMessageTop), comment_->message, kMessageFont,
                                       authorColor().value_or(gray(75)), messageBox());
    linkToSeedLinks(message, findLinks(comment_->message), page_,
                    {.beforeChangingScene = {page_, [&page = page_] { page.rememberPagePosition(); }}});

    votes_ = contents.add<VoteButtons>(*comment_, Callback<void(int)>{*this, [this](int wanted) { vote(wanted); }});
    votes_->moveTo(width() - 26, 49);
    drawActions(contents);
    topLine_ = contents.add<Rect>(width(), 1, black(40));
    updateTopLine();

    // A row that is drawn again does not fade in a second time.
    if (!std::exchange(hasAppeared_, true)) tweenFrom(contents, {.time = kAnimationTime, .alpha = 0});
}

void CommentRow::drawHeading(Group& contents) {
    const UserSummary& author = comment_->author;
    auto& avatar = contents.add<RoundAvatar>(At::topLeft(8, 8), author.avatar, 5);
    age_ =
        contents.add<Text>(At::centerRight(width() - 8, kHeadingY), ageLabel_, Font::light(10), QColor(94, 110, 125));

    // The age is placed first because the nickname gets the room it leaves. With the age starting
    // at 280 that is 280 - 56 - 12 = 212, or 162 when 62 is kept for the warning label.
    const double room = age_->left() - kTextLeft - (comment_->isWarning ? 62 : 12);
    const QColor color = authorColor().value_or(globals().UIDefaultColorSolid());
    auto& nickname =
        contents.add<Text>(At::centerLeft(kTextLeft, kHeadingY),
                           elideText(nickLabel(author.nickname), Font::bold(12), room), Font::bold(12), color);
    if (comment_->isWarning) {
        contents.add<Text>(At::centerLeft(nickname.right() + 4, kHeadingY), "(Warning)", Font::bold(10),
                           QColor(155, 30, 30));
    }

    const auto openProfile = [this] { page_.openProfile(comment_->author); };
    const auto highlight = [&nickname, color](bool pressed) {
        nickname.setColor(pressed ? QColor(234, 99, 0) : color);
    };
    makeTappable(avatar, {.onRelease = {*this, openProfile}});
    makeTappable(nickname, {.onHighlight = {nickname, highlight}, .onRelease = {*this, openProfile}});
}

void CommentRow::drawActions(Group& contents) {
    double left = kTextLeft - 12;  // The glyphs have a margin.
    for (const CommentAction action : actions()) {
        const auto act = [this, action] {
            if (creator::isGameCenter()) onAction_(action, *this);
        };
        contents.add<Button>(At::bottomLeft(left, height() - 1), imageOf(action), kActionWidth, kActionHeight, *this,
                             act, kInList);
        left += kActionWidth;
    }
}

QColor CommentRow::backgroundColor() const {
    if (isHighlighted()) return {239, 249, 230};
    return comment_->isWarning ? QColor(255, 242, 242) : kWhite;
}

std::optional<QColor> CommentRow::authorColor() const {
    // The viewer is tested first, so uploaders see their own comments in the viewer's colour.
    if (comment_->author.udid == globals().udid) return QColor(26, 94, 5);
    if (comment_->author.udid == page_.upload().udid) return QColor(11, 76, 142);
    return std::nullopt;
}

std::vector<CommentAction> CommentRow::actions() const {
    using enum CommentAction;
    const bool isOwn = comment_->author.udid == globals().udid;
    // `diff` stays as the server sent it and does not grow while the row is on screen: 290 offers
    // Edit and Delete, 301 offers neither. This return also comes before Moderate is added.
    if (isOwn && comment_->diff <= kEditWindowSeconds) return {Edit, Delete};
    auto actions = isOwn ? std::vector<CommentAction>() : std::vector{Reply, Options};
    if (globals().moderator) actions.push_back(Moderate);
    return actions;
}

void CommentRow::vote(int vote) {
    if (!creator::isGameCenter() || !admitVote(*comment_, vote)) return;
    const int former = comment_->vote;
    // Comes before the request, which sends the vote stored in the comment.
    showVote(vote);
    // The page waits for the reply, because a change of sort would take this row away.
    const auto settle = [row = Ref(*this), id = comment_->id, vote, former, time = unixTime()](bool isCounted) {
        if (!isCounted) {
            if (row) row->showVote(former);
            creator::showAlert("Blocked", "The uploader has blocked you from voting on comments in their uploads.");
        } else if (vote < 0) {
            recordDownvote(id, time);
        }
    };
    api::voteComment(page_, page_.record(), *comment_, settle);
}

void CommentRow::showVote(int vote) {
    // Replaces the former vote within the points: going from 1 to -1 turns 10 into 10 + (-1 - 1) =
    // 8, and showing the former vote again restores 10.
    comment_->points += vote - std::exchange(comment_->vote, vote);
    if (votes_) votes_->show(*comment_);
}

}  // namespace tollundra::uploadpage
