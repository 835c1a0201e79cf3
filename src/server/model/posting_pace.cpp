#include "server/model/posting_pace.h"

#include "server/failures.h"

namespace tollundra::server {
namespace {

using namespace std::chrono_literals;

// The server's window is this much shorter than the app's. Either clock may be set meanwhile, which should not turn
// what the app allows into a refusal.
constexpr auto kLeeway = 5s;

// How many posts an app may make for each upload that the limit allows, all but one of them never completed.
constexpr int kPostsPerUpload = 4;

struct Limit {
    // In the plural, for the refusal.
    const char* what;
    qint64 most;
    std::chrono::seconds within;
};

// Exclusive at both ends, and as far ahead of now as behind it: once the clock has been set back, what was posted
// "later" holds a player up no longer than the limit's own time.
struct Window {
    UnixTime after;
    UnixTime before;
};

// `countWithin` counts the player's posts of the kind in the window.
void keep(const Context& context, const Limit& limit, const std::function<qint64(const Window&)>& countWithin) {
    const std::chrono::seconds length = limit.within - kLeeway;
    if (length <= 0s || countWithin({context.ago(length), context.now + length.count()}) < limit.most) return;
    throw Refusal(Status::TooManyRequests,
                  QString("too many %1: %2 in %3 seconds at most")
                      .arg(limit.what, QString::number(limit.most), QString::number(limit.within.count())));
}

const PostingLimits& limitsOf(const Context& context) { return context.content.settings().postingLimits; }

}  // namespace

void paceUpload(const Context& context, const User& poster) {
    const PostingLimits& limits = limitsOf(context);
    // An app that is given none lets one through.
    const qint64 most = std::max(limits.mostUploads, 1);
    keep(context, {"uploads", most, limits.uploadWindow}, [&](const Window& window) {
        return context.db.integer(
            "SELECT count(*) FROM uploads WHERE user_id = ? AND created_at > ? AND created_at < ? AND "
            "status != 'unfinished'",
            poster.id, window.after, window.before);
    });
    keep(context, {"posted uploads", most * kPostsPerUpload, limits.uploadWindow}, [&](const Window& window) {
        return context.db.integer(
            "SELECT count(*) FROM uploads WHERE user_id = ? AND created_at > ? AND created_at < ?", poster.id,
            window.after, window.before);
    });
}

}  // namespace tollundra::server
