// The server's actions for one upload.
#pragma once

#include "core/network/request.h"
#include "core/records/server_info.h"
#include "uploadpage/page_record.h"

namespace tollundra::uploadpage {

// What depends on who is looking, or may have changed since the record was read.
struct UploadViewerState {
    std::optional<int> rating;
    bool isFavorited = false;
    bool isSubscribed = false;
    ServerInfo serverInfo;
    bool hasMoved = false;  // The upload now lies in another section, platform or version.
    bool flagged = false;
};

struct UploadEdit {
    QString seed;
    QString version;
    QString directions;

    bool operator==(const UploadEdit&) const = default;
};

namespace api {

void getUserUploadData(Owner owner, const UploadPageRecord& record, OnReply<UploadViewerState> done);

enum class Rating { Stored, Blocked };
void rate(Owner owner, const UploadPageRecord& page, int stars, OnReply<Rating> done, OnFailure failed);

// Tells whether the use was counted.
void exportedSkin(Owner owner, const WireId& id, OnReply<bool> done);

enum class Stickiness { Stickied, Unstickied, Unknown };
void stickyUpload(Owner owner, const WireId& id, OnReply<Stickiness> done, OnFailure failed);

enum class EditOutcome { Edited, Taken, Unknown };
void edit_seed(Owner owner, const UploadPageRecord& page, const UploadEdit& edit, OnReply<EditOutcome> done,
               OnFailure failed);

void delete_seed(Owner owner, const WireId& id, std::function<void()> done, OnFailure failed);

// Asks the video service for the address of a channel's picture.
void getChannelPicture(Owner owner, const QString& channelname, OnReply<QString> done, OnFailure failed);

}  // namespace api
}  // namespace tollundra::uploadpage
