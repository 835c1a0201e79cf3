// A folder whose files are reached by relative names that cannot leave it.
#pragma once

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

    QStringList names(const QString& pattern) const;
    std::optional<QByteArray> read(const QString& name) const;

    // Makes the folders on the way. Throws a Fault when the file cannot be written.
    void write(const QString& name, const QByteArray& bytes) const;
    void remove(const QString& name) const;
    // Removes the oldest files until at most `count` are left, of at most `bytes` in all.
    void keepNewest(qsizetype count, qint64 bytes) const;

private:
    QString root_;
    Durability durability_;
};

}  // namespace tollundra::server
