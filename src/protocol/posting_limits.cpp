/*
 * Reads each limit from the settings over its default, passing the default itself as the fallback.
 */
#include "protocol/posting_limits.h"

#include "protocol/json.h"

namespace tollundra {

PostingLimits readPostingLimits(const QJsonObject& settings) {
    PostingLimits limits;
    // If the key is missing or holds no object, both lookups in it give an undefined value, and so
    // the defaults.
    const QJsonValue uploads = settings["uploadExhaustData"];
    limits.mostUploads = json::count(uploads["max_amount"], limits.mostUploads);
    limits.uploadWindow = json::duration(uploads["within_time"], limits.uploadWindow);
    limits.commentWait = json::duration(settings["commentExhaustTime"], limits.commentWait);
    limits.downvoteWindow = json::duration(settings["downvoteExhaustTime"], limits.downvoteWindow);
    limits.reportWindow = json::duration(settings["reportExhaustTime"], limits.reportWindow);
    return limits;
}

}  // namespace tollundra
