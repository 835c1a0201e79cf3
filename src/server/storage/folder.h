// A folder whose files are reached by relative names that cannot leave it.
#pragma once

#include <QSet>
#include <QStringList>
#include <optional>

#include "server/storage/database.h"

namespace tollundra::server {

class Folder {
public:
    explicit Folder(QString root, Durability durability = Durability::Synced)
        : root_(std::move(root)), durability_(durability) {}

    Folder subfolder(const QString& name) const { return Folder(path(name), durability_); }
    Folder unsynced() const { return Folder(root_, Durability::Unsynced); }

    // Throws a Refusal when `name` would lead outside.
    QString path(const QString& name) const;

    // The files directly in the folder.
    QStringList names(const QString& pattern) const;
    bool exists(const QString& name) const;
    std::optional<QByteArray> read(const QString& name) const;
    // Tells the file under `name` from any that stood there before, without reading it: it changes when the file is
    // replaced or written to, unless twice within one tick of the clock by which the system times files, to the same
    // size. Nothing when there is no such file.
    std::optional<QString> version(const QString& name) const;

    // Puts the whole file in place, or leaves what was there: a crash or a full disk leaves no part of it. Makes the
    // folders on the way. Throws a DiskFull when there is no room, and a Fault for anything else, which may come once
    // the file is in place, when the folder does not sync.
    void write(const QString& name, const QByteArray& bytes) const;
    void remove(const QString& name) const;
    // Removes the folder itself, with all that it holds.
    void removeTree() const;
    // Removes every file of the folder, hidden ones too, but those that `kept` names.
    void removeAllBut(const QSet<QString>& kept) const;
    // Removes, from the folder and the folders within it, what writes cut short by a crash left behind, and no other
    // file, hidden or not: the host's own files may lie among them.
    void removeUnfinishedWrites() const;
    // Removes the oldest files of the folder and of the folders within it until at most `count` are left, of at most
    // `bytes` in all, and returns their names, as paths from the folder. A folder within that this empties goes too.
    QStringList keepNewest(qsizetype count, qint64 bytes) const;

private:
    QString root_;
    Durability durability_;
};

}  // namespace tollundra::server
