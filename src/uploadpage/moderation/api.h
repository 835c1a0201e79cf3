// The server's actions with which a moderator deals with an upload.
#pragma once

#include "core/network/request.h"
#include "core/records/upload_record.h"
#include "uploadpage/page_record.h"

namespace tollundra::uploadpage {

// A category, a platform and a version, in this order.
using UploadPlace = std::array<QString, 3>;

inline UploadPlace placeOf(const UploadRecord& upload) { return {upload.category, upload.platform, upload.version}; }

namespace api {

// Toggles, and tells whether the upload now stands reported.
void report_seed(Owner owner, const WireId& id, OnReply<bool> done, OnFailure failed);

void update_seed_id(Owner owner, const WireId& id, const QString& newSeed, std::function<void()> done,
                    OnFailure failed);

enum class Flagging { Flagged, Unflagged, Refused };
void flagUpload(Owner owner, const WireId& id, const QString& notice, OnReply<Flagging> done, OnFailure failed);

enum class Move { Moved, AlreadyMoved };
void moveUpload(Owner owner, const UploadPageRecord& page, const UploadPlace& to, OnReply<Move> done, OnFailure failed);

}  // namespace api
}  // namespace tollundra::uploadpage
