// The texts and choices of an upload that has not been sent yet. There is one file for each category and platform.
#pragma once

#include "uploads/posting/upload_target.h"

namespace tollundra::uploads {

struct UploadDraft {
    static UploadDraft blank(const UploadTarget& target);
    // Empty when there is no readable file. A choice that is no longer offered falls back to a blank draft's.
    static std::optional<UploadDraft> load(const UploadTarget& target);
    static void discard(const UploadTarget& target);

    // False when the file could not be written; the file then keeps what it held.
    bool save(const UploadTarget& target) const;

    QString title;
    QString description;
    QString port;
    // Places in the target's lists, counted from 1; 0 for none.
    int version = 0;
    int worldType = 0;
};

}  // namespace tollundra::uploads
