// The life of an upload: posted, completed by its pictures, approved, perhaps featured.
#pragma once

#include "server/model/upload_pictures.h"

namespace tollundra::server {

struct UploadDraft {
    Place place;
    QString title;
    QString description;
    QString worldType;
    int port = 0;
    int pictures = 1;
};

// The upload stays hidden until its pictures have arrived. Refuses a place that the content tree lacks, and the
// section Moderators to other players.
Upload createUpload(const Context& context, const User& owner, const UploadDraft& draft);
// Refuses what createUpload() refuses, and stores nothing. Returns the draft's place as the content tree names it.
Place requireSoundDraft(const Context& context, const User& owner, const UploadDraft& draft);
// Takes the place that requireSoundDraft() returned for the draft, and refuses nothing.
Upload createUpload(const Context& context, const User& owner, const UploadDraft& draft, const Place& place);

// Whether the host must approve it first. What goes only to followers is published at once.
bool needsApproval(const Context& context, const Upload& upload);

// Pictures may come in any order. The last one publishes the upload, or leaves it pending when the host wants to
// approve uploads first. Refuses a number out of range and an upload that is complete.
void addUploadPicture(const Context& context, const Upload& upload, int number, const UploadPicture& picture);
// Refuses as addUploadPicture() does, before the picture is looked at.
void requirePictureSlot(const Context& context, const Upload& upload, int number);

// Both of the above in one go.
Upload postUpload(const Context& context, const User& owner, UploadDraft draft,
                  const std::vector<UploadPicture>& pictures);

// Publishes a pending upload and tells its owner; leaves any other as it is.
void approveUpload(const Context& context, const Upload& upload);
void featureUpload(const Context& context, const Upload& upload);

// Removes the uploads whose pictures have not all come within a day.
void clearAbandonedUploads(const Context& context);

}  // namespace tollundra::server
