// The server actions of the upload window.
#pragma once

#include "core/network/request.h"
#include "core/records/upload_record.h"
#include "uploads/posting/form/filled_form.h"

namespace tollundra::uploads::api {

// Empty when the reply is no count.
void check_image_slots(const Owner& owner, OnReply<std::optional<int>> done);

struct Duplicates {
    ListPage page;
    bool isUp = true;  // Only game servers can be down.
};

// Here and below, the form has an entry chosen.
void checkSeed(const Owner& owner, const UploadTarget& target, const FilledForm& form, OnReply<Duplicates> done,
               OnFailure failed);

// The id is empty when the reply is no number.
void postUpload(const Owner& owner, const UploadTarget& target, const FilledForm& form, int pictureCount,
                OnReply<std::optional<UploadId>> done, OnFailure failed);

// `number` counts from 1. The page holds the new upload, or nothing when the reply is no page. A failure shows no
// alert.
void postImage(const Owner& owner, UploadId upload, int number, const File& file, OnReply<ListPage> done,
               OnFailure failed);

}  // namespace tollundra::uploads::api
