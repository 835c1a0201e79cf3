// Fetching the upload or the video that a share link or a notification names.
#pragma once

#include "core/network/request.h"
#include "core/page_table.h"

namespace tollundra {

// `found` gets a ListPage or a VideoPage with the one record. Otherwise the user is told that there is no such upload,
// and `missing` runs; a failed request counts as that too.
void fetchSharedUpload(const Owner& owner, const QString& id, OnReply<std::shared_ptr<PageTable>> found,
                       OnFailure missing);

}  // namespace tollundra
