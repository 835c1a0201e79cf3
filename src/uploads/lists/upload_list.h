// What the screens that page through uploads share: the list, the way to an upload's page, and the way back out.
#pragma once

#include "core/records/upload_record.h"
#include "framework/lists/paged_list.h"

namespace tollundra::uploads {

using UploadPtr = std::shared_ptr<UploadRecord>;
using UploadList = PagedList<ListPage>;

// For the lists whose rows are slideshows: they ask for more only when their end comes into view.
Paging slideshowPaging(const QString& loadingText, const QString& emptyText);

// Opens the page of one of the list's uploads, or of its What's hot upload. `script` is the action that continues the
// list.
void openUpload(UploadList& list, const UploadPtr& upload, const std::optional<QString>& script);

// What a profile pushes to open one of its owner's lists, and so what that list's back button pops.
std::vector<Key> ownerListKeys();

}  // namespace tollundra::uploads
