// Which uploads the user has looked at; the others are "new". There is a file for each section, and in Seeds for each
// platform.
#pragma once

#include <QHash>

#include "core/records/upload_record.h"

namespace tollundra::uploads {

// Reads each file once, on first need, so it does not learn of what other screens add later.
class SeenList {
public:
    bool contains(const UploadRecord& upload) { return contains(keyOf(upload), QString::number(upload.id)); }
    void append(const UploadRecord& upload) { append(keyOf(upload), QString::number(upload.id)); }

    // For what is no upload, such as a video.
    bool contains(const QString& key, const QString& id);
    void append(const QString& key, const QString& id);

private:
    static QString keyOf(const UploadRecord& upload);

    QHash<QString, QByteArray> texts_;
};

}  // namespace tollundra::uploads
