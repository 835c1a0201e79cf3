// The mail with which an uploader sends in pictures that have gone missing.
#pragma once

#include "core/records/upload_record.h"
#include "platform/device/mail.h"

namespace tollundra {

// What a slideshow knows of the upload that it shows.
struct SlideItem {
    QString id;  // As in its share link.
    QString seed;
    QString category;
    QString platform;
    QString version;
    QString user;
    QString udid;
};

SlideItem slideItemOf(const UploadRecord& upload);

// `missing` holds indexes counted from 0.
Mail missingImagesMail(const SlideItem& item, const std::vector<int>& missing);

}  // namespace tollundra
