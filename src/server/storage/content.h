// What no action writes: the JSON files of the data folder, which the host may edit. They are read once, at the start.
#pragma once

#include <QHash>
#include <QJsonValue>

#include "server/storage/folder.h"
#include "server/storage/settings.h"

namespace tollundra::server {

// Throws a Fault with the file's name when it is missing or no JSON.
QJsonValue readJsonFile(const Folder& folder, const QString& name);

class Content {
public:
    // Every *.json of `defaults` is a host file, and is copied to `data` when missing there. Throws a Fault that names
    // a broken one.
    Content(Folder data, const Folder& defaults);

    const Settings& settings() const { return settings_; }

    // The object or array in the file `name`.json.
    QJsonValue file(const QString& name) const;

    // Writes the file, and takes effect at once. When `transaction`'s running transaction fails, the file is put back
    // as it was, or removed if there was none.
    void replace(Database& transaction, const QString& name, const QJsonValue& value);

private:
    void take(const QString& name, const QJsonValue& value);

    Folder data_;
    QHash<QString, QJsonValue> files_;
    Settings settings_;
};

}  // namespace tollundra::server
