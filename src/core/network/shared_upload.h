// Fetching the upload or the video that a share link or a notification names.
#pragma once

#include "core/network/request.h"
#include "core/page_table.h"

namespace tollundra {

QString videoFeedAddress(const QString& id);

// `done` gets a ListPage or a VideoPage with the one record, or null when there is no such upload.
void lookUpSharedUpload(const Owner& owner, const QString& id, OnReply<std::shared_ptr<PageTable>> done,
                        OnFailure failed);

void showNoSuchUpload();

// The two together: `found` never gets null, and a failed request counts as a missing upload.
void fetchSharedUpload(const Owner& owner, const QString& id, OnReply<std::shared_ptr<PageTable>> found,
                       OnFailure missing);

}  // namespace tollundra
