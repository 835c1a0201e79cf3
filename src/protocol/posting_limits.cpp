#include "protocol/posting_limits.h"

#include "protocol/json.h"

namespace tollundra {
namespace {

std::chrono::seconds secondsOr(const QJsonValue& value, std::chrono::seconds fallback) {
    const int count = json::count(value, -1);
    return count >= 0 ? std::chrono::seconds(count) : fallback;
}

}  // namespace

PostingLimits readPostingLimits(const QJsonObject& settings) {
    PostingLimits limits;
    const QJsonValue uploads = settings["uploadExhaustData"];
    limits.mostUploads = json::count(uploads["max_amount"], limits.mostUploads);
    limits.uploadWindow = secondsOr(uploads["within_time"], limits.uploadWindow);
    limits.commentWait = secondsOr(settings["commentExhaustTime"], limits.commentWait);
    limits.downvoteWindow = secondsOr(settings["downvoteExhaustTime"], limits.downvoteWindow);
    limits.reportWindow = secondsOr(settings["reportExhaustTime"], limits.reportWindow);
    return limits;
}

}  // namespace tollundra
