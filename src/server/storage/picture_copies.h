// Resized copies of the site's pictures, so that each size of a picture is made only once.
#pragma once

#include <QSize>

#include "server/storage/folder.h"

namespace tollundra::server {

// A copy is named by a digest of its original's bytes and by its size, so that an original that changes gets new
// copies. Only the newest copies are kept, within a count and a total size.
class PictureCopies {
public:
    // In the folder of the pictures.
    explicit PictureCopies(const Folder& pictures);

    std::optional<QByteArray> find(const QByteArray& original, QSize size) const;
    // Keeps no copy, and says so once, when it cannot be written.
    void keep(const QByteArray& original, QSize size, const QByteArray& copy) const;
    // Removes every copy of the original.
    void forget(const QByteArray& original) const;

private:
    Folder folder_;
};

// Removes the file together with its copies.
void removeWithCopies(const Folder& folder, const QString& name, const Folder& pictures);

}  // namespace tollundra::server
