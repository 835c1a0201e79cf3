// All that the server keeps, as one transaction sees it.
#pragma once

#include <chrono>

#include "server/storage/content.h"
#include "server/storage/database.h"
#include "server/storage/folder.h"
#include "server/storage/resized_copies.h"

namespace tollundra::server {

// Seconds since 1970.
using UnixTime = qint64;

struct Context {
    UnixTime ago(std::chrono::seconds age) const { return now - age.count(); }

    // The same transaction, backdated.
    Context at(UnixTime time) const { return {db, content, pictures, siteFiles, time}; }

    // A file that this makes goes again if the transaction fails, so that a failed request leaves nothing behind. So
    // does one whose write failed once the file was in place, as when its folder would not sync. One that this replaces
    // loses its resized copies at once, since it stays replaced.
    void write(const Folder& folder, const QString& name, const QByteArray& bytes) const {
        const bool isNew = !folder.exists(name);
        if (isNew) db.afterRollback([folder, name] { folder.remove(name); });
        folder.write(name, bytes);
        if (!isNew) ResizedCopies(pictures).forget(folder, {name});
    }

    // The files and their resized copies go only once the transaction has committed, so that a failed one loses
    // nothing.
    void removePictures(const QStringList& names) const {
        db.afterCommit([folder = pictures, names] { removeWithResizedCopies(folder, names, folder); });
    }

    Database& db;
    const Content& content;
    // The pictures of uploads.
    const Folder& pictures;
    // Served to anyone, at the same path below the site root, but for its hidden files.
    const Folder& siteFiles;
    UnixTime now;
};

}  // namespace tollundra::server
