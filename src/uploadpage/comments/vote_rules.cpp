/*
 * Decides whether a vote may be sent, and keeps the list of recent downvotes in the app data that
 * the decision rests on. admitVote() only checks the limit; a downvote is counted once
 * recordDownvote() is called.
 */
#include "uploadpage/comments/vote_rules.h"

#include "core/alerts/alerts.h"
#include "core/app_data.h"
#include "core/app_info.h"
#include "platform/time/timers.h"
#include "protocol/posting_limits.h"

namespace tollundra::uploadpage {
namespace {

bool admitDownvote() {
    auto& recent = appdata().last_downvote;
    const auto secondsLeft = [now = unixTime()](const AppData::Downvote& downvote) {
        return appInfo().downvoteExhaustTime.count() - (now - downvote.time);
    };
    std::erase_if(recent, [&](const auto& downvote) { return secondsLeft(downvote) <= 0; });
    creator::updateAppData();
    if (std::ssize(recent) < kMostDownvotes) return true;

    // Entries are appended in order of time, so room appears when the kMostDownvotes-th from the
    // end expires. With a limit of 3 and four entries, that is the second.
    const qint64 wait = secondsLeft(*(recent.end() - kMostDownvotes));
    creator::showAlert("", QString("You are downvoting comments too fast. Please try again in %1 seconds.").arg(wait));
    return false;
}

void forgetDownvote(CommentId id) {
    auto& recent = appdata().last_downvote;
    const auto last = std::ranges::find(recent.rbegin(), recent.rend(), id, &AppData::Downvote::commentid);
    if (last == recent.rend()) return;
    // base() of a reverse iterator points one past its element, hence the step back.
    recent.erase(std::prev(last.base()));
    creator::updateAppData();
}

}  // namespace

bool admitVote(const Comment& comment, int vote) {
    if (comment.diff > appInfo().comment_expire.count()) {
        // Indexed by vote + 1: -1 gives "downvoted", 0 "voted on" and 1 "upvoted".
        const QStringList verbs{"downvoted", "voted on", "upvoted"};
        creator::showAlert("Comment archived",
                           "This comment is older than 2 weeks and can not be " + verbs[vote + 1] + '.');
        return false;
    }
    if (vote == 0) forgetDownvote(comment.id);
    return vote >= 0 || admitDownvote();
}

void recordDownvote(CommentId id, qint64 time) {
    appdata().last_downvote.push_back({time, id});
    creator::updateAppData();
}

}  // namespace tollundra::uploadpage
