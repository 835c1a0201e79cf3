// Resized copies of the site's pictures, so that each size of a picture is made only once.
#pragma once

#include <QDir>
#include <QSize>

#include "server/storage/folder.h"

namespace tollundra::server {

// A picture's file of which resized copies are made, as it stands now, found without reading it.
struct CopiedPicture {
    // Nothing when there is no such file.
    static std::optional<CopiedPicture> of(const Folder& folder, const QString& name);

    // Absolute.
    QString path;
    // As Folder::version() gives it.
    QString version;
};

// A copy is named by its original's file, the version of that file and its size, so that it is found without reading
// the original, and an original that is replaced gets new copies. The copies of one file share a folder, named by the
// file's path from the folder of the pictures, so that they stay found when the data folder is moved and go together
// at once. Only the newest copies are kept, within a count and a total size: the copies are looked through only every
// so often, and then cut to a little less.
class ResizedCopies {
public:
    // In the folder of the pictures.
    explicit ResizedCopies(const Folder& pictures);

    std::optional<QByteArray> find(const CopiedPicture& original, QSize size) const;
    // Keeps no copy, and says so once, when it cannot be written.
    void keep(const CopiedPicture& original, QSize size, const QByteArray& copy) const;
    // Removes every copy of those files of `folder`, of whichever version, without looking at the others.
    void forget(const Folder& folder, const QStringList& names) const;

private:
    // The name of the folder that holds the copies of the file at `path`.
    QString keyOf(const QString& path) const;
    QString nameOf(const CopiedPicture& original, QSize size) const;

    Folder folder_;
    QDir pictures_;
};

// Removes those files of `folder` together with their copies.
void removeWithResizedCopies(const Folder& folder, const QStringList& names, const Folder& pictures);

// Removes the copies that earlier servers kept directly in the folder of copies, where none is looked for now.
void clearOutdatedCopies(const Folder& pictures);

}  // namespace tollundra::server
