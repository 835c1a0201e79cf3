// The host's limits on how often a player posts uploads, comments, downvotes and reports. The app keeps them before it
// sends anything; the server keeps them as well, a little looser, so that a client that ignores them is refused and the
// app is not, but for the few ways that docs/server.md lists. Each call refuses with 429 what its limit does not allow.
#pragma once

#include "server/model/users.h"

namespace tollundra::server {

// Before an upload is posted. Only completed uploads count against the host's number, since the app counts only those;
// an app posts again after its pictures failed to arrive, so posts that were never completed count against a bound of
// their own, far beyond it.
void paceUpload(const Context& context, const User& poster);

// Before a new comment, and not before an edit, which the app does not hold back.
void paceComment(const Context& context, const User& author);

// Before the comment is downvoted. Only downvotes that still stand count: one that is taken back frees its place, as
// it does in the app, whatever the reply to the take-back; so does one whose comment is removed.
void paceDownvote(const Context& context, const User& voter, qint64 commentId);
void forgetDownvote(const Context& context, const User& voter, qint64 commentId);

// Before a report is filed. Only the reports filed count: the app counts one for every report that it sends, even one
// that was not filed because the object already had an open report.
void paceReport(const Context& context, const User& reporter);

}  // namespace tollundra::server
