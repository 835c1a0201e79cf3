#include "server/model/posting_pace.h"

#include <functional>
#include <optional>

#include "protocol/constants.h"
#include "server/failures.h"

namespace tollundra::server {
namespace {

using namespace std::chrono_literals;

// The server's window is this much shorter than the app's. The app times a downvote from its tap, before the request
// has arrived, and either clock may be set by up to this much meanwhile: neither should turn what the app allows into a
// refusal.
constexpr auto kLeeway = 5s;

// The app counts only what was answered. When a reply is lost after the server has committed, the app counts nothing
// and may send the same at once, so the server lets one more through within each time than the app does.
constexpr qint64 kLostReplies = 1;

// The app lets a player send an upload again after its pictures failed to arrive, as often as they like. Posts that are
// never completed are bounded all the same, but well beyond what a bad network makes: at least this many within the
// time, or this many for each upload let through.
constexpr qint64 kLeastUnfinished = 20;
constexpr qint64 kUnfinishedPerUpload = 4;

struct Limit {
    // In the plural, for the refusal.
    const char* what;
    // As many as the app lets through within the time, or a bound of the server's own.
    qint64 most;
    std::chrono::seconds within;
    qint64 slack = kLostReplies;
};

// Exclusive at both ends, and as far ahead of now as behind it, so that what was posted before the clock was set back
// still counts. Set back by d, less than the window's length, the clock dates it d ahead: it then counts for up to d
// longer than the window's length.
struct Window {
    UnixTime after;
    UnixTime before;
};

// `countWithin` counts the player's posts of the kind in the window. In test mode every device is the one test player,
// while each app keeps its limits for itself: the server cannot tell the devices' posts apart, so it holds none back.
void keep(const Context& context, const User& user, const Limit& limit,
          const std::function<qint64(const Window&)>& countWithin) {
    if (user.udid == kTestPlayerId) return;
    const std::chrono::seconds length = limit.within - kLeeway;
    const qint64 allowed = limit.most + limit.slack;
    if (length <= 0s || countWithin({context.ago(length), context.now + length.count()}) < allowed) return;
    throw Refusal(Status::TooManyRequests,
                  QString("too many %1: %2 in %3 seconds at most")
                      .arg(limit.what, QString::number(limit.most), QString::number(limit.within.count())));
}

const PostingLimits& limitsOf(const Context& context) { return context.content.settings().postingLimits; }

// Counts the player's deeds of the kind within the limit, and then stores this one in place of those that no longer
// count.
void keepDeed(const Context& context, const User& user, const QString& deed, std::optional<qint64> commentId,
              const Limit& limit) {
    keep(context, user, limit, [&](const Window& window) {
        return context.db.integer(
            "SELECT count(*) FROM paced_deeds WHERE user_id = ? AND deed = ? AND done_at > ? AND done_at < ?", user.id,
            deed, window.after, window.before);
    });
    context.db.run("DELETE FROM paced_deeds WHERE user_id = ? AND deed = ? AND NOT done_at BETWEEN ? AND ?", user.id,
                   deed, context.ago(limit.within), context.now + limit.within.count());
    context.db.run("INSERT INTO paced_deeds (user_id, deed, comment_id, done_at) VALUES (?, ?, ?, ?)", user.id, deed,
                   commentId, context.now);
}

}  // namespace

void paceUpload(const Context& context, const User& poster) {
    const PostingLimits& limits = limitsOf(context);
    // An app that is given none lets one through.
    const qint64 most = std::max(limits.mostUploads, 1);
    keep(context, poster, {"uploads", most, limits.uploadWindow}, [&](const Window& window) {
        return context.db.integer(
            "SELECT count(*) FROM uploads WHERE user_id = ? AND created_at > ? AND created_at < ? AND "
            "status != 'unfinished'",
            poster.id, window.after, window.before);
    });
    const qint64 unfinished = std::max(kLeastUnfinished, kUnfinishedPerUpload * (most + kLostReplies));
    keep(context, poster, {"unfinished uploads", unfinished, limits.uploadWindow, 0}, [&](const Window& window) {
        return context.db.integer(
            "SELECT count(*) FROM uploads WHERE user_id = ? AND created_at > ? AND created_at < ? AND "
            "status = 'unfinished'",
            poster.id, window.after, window.before);
    });
}

void paceComment(const Context& context, const User& author) {
    keepDeed(context, author, "comment", std::nullopt, {"comments", 1, limitsOf(context).commentWait});
}

void paceDownvote(const Context& context, const User& voter, qint64 commentId) {
    keepDeed(context, voter, "downvote", commentId, {"downvotes", kMostDownvotes, limitsOf(context).downvoteWindow});
}

void paceReport(const Context& context, const User& reporter) {
    keep(context, reporter, {"reports", kMostReports, limitsOf(context).reportWindow}, [&](const Window& window) {
        return context.db.integer(
            "SELECT count(*) FROM reports WHERE reporter_id = ? AND created_at > ? AND created_at < ?", reporter.id,
            window.after, window.before);
    });
}

void forgetDownvote(const Context& context, const User& voter, qint64 commentId) {
    context.db.run(
        "DELETE FROM paced_deeds WHERE rowid = (SELECT rowid FROM paced_deeds WHERE user_id = ? AND deed = 'downvote' "
        "AND comment_id = ? ORDER BY done_at DESC, rowid DESC LIMIT 1)",
        voter.id, commentId);
}

}  // namespace tollundra::server
