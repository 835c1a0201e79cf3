// The server's actions for lists of uploads.
#pragma once

#include "core/network/request.h"
#include "core/records/server_info.h"
#include "core/records/upload_record.h"
#include "core/records/wire_id.h"
#include "framework/lists/pager.h"

namespace tollundra::uploads::api {

// The action that fills a section's list. A list hands it to the upload page as the navigation state's `script`.
QString listScript(const QString& section);

// One page of the list that a navigation level describes. Offensive text seeds arrive as their numbers.
void getListPage(Owner owner, const SceneProperties& list, PageRange range, OnReply<ListPage> done);
// The same for the upload page, which reads on in the list it was opened from.
void continueList(Owner owner, const QString& script, const SceneProperties& list, PageRange range,
                  OnReply<ListPage> done);
// The stream screen knows no filters.
void getStreamPage(Owner owner, const SceneProperties& list, PageRange range, OnReply<ListPage> done);

struct LatestFeatured {
    int count = 0;
    QString timestamp;  // To be sent back as `since` once these have been seen.
};
void getLatestFeatured(Owner owner, const QString& platform, const QString& since, OnReply<LatestFeatured> done);

// Toggles, and tells whether the upload is a favourite now.
// `id` goes in the type of the record it came from: a list's number, or the upload page's text.
void addFav(Owner owner, const WireId& id, OnReply<bool> done, OnFailure failed = {});

// Tells whether the server has counted the view.
void incrementViews(Owner owner, UploadId id, OnReply<bool> done);

// A reply that makes no sense means that the game server is offline.
void getMinecraftServerInfo(Owner owner, const UploadRecord& server, OnReply<ServerInfo> done);

}  // namespace tollundra::uploads::api
