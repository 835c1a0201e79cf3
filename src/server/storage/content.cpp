/*
 * Loads the JSON files of a data folder into memory, seeding absent ones from the defaults, and
 * answers lookups from there. Loading and replacing share one step that checks a value before
 * storing it. A replacement changes memory and disk together and registers its undo with the
 * running transaction.
 */
#include "server/storage/content.h"

#include <QFile>
#include <QJsonDocument>

#include "server/failures.h"
#include "server/storage/host_file_shapes.h"

namespace tollundra::server {
namespace {

constexpr QLatin1StringView kSuffix(".json");

}  // namespace

QJsonValue readJsonFile(const Folder& folder, const QString& name) {
    const auto text = folder.read(name);
    if (!text) throw Fault(folder.path(name) + ": cannot be read");

    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(*text, &error);
    if (document.isNull()) {
        const qsizetype line = text->left(error.offset).count('\n') + 1;
        throw Fault(QString("%1: line %2: %3").arg(folder.path(name), QString::number(line), error.errorString()));
    }
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

Content::Content(Folder data, const Folder& defaults) : data_(std::move(data)) {
    const QStringList names = defaults.names('*' + kSuffix);
    if (names.isEmpty()) throw Fault(defaults.path("") + ": the server's own files are missing");
    for (const QString& name : names) {
        // An existing file is left alone, so the host's edits survive a restart.
        if (!QFile::exists(data_.path(name))) data_.write(name, defaults.read(name).value_or(""));
        const QJsonValue value = readJsonFile(data_, name);
        if (value.type() != readJsonFile(defaults, name).type()) {
            throw Fault(data_.path(name) + (value.isArray() ? ": must hold an object" : ": must hold an array"));
        }
        take(name.chopped(kSuffix.size()), value);
    }
}

QJsonValue Content::file(const QString& name) const {
    if (!files_.contains(name)) throw std::logic_error("there is no host file " + name.toStdString());
    return files_.value(name);
}

void Content::replace(Database& transaction, const QString& name, const QJsonValue& value) {
    const QString fileName = name + kSuffix;
    // The bytes are kept beside the parsed value, so that an undo restores the host's own
    // formatting.
    const std::optional<QByteArray> before = data_.read(fileName);
    const std::optional<QJsonValue> taken = files_.contains(name) ? std::optional(files_.value(name)) : std::nullopt;
    // Ahead of the undo step: a value that fails the check throws while memory and disk are still
    // unchanged.
    take(name, value);
    transaction.afterRollback([this, name, fileName, before, taken] {
        if (taken) {
            take(name, *taken);
        } else {
            files_.remove(name);
        }
        if (!before) return data_.remove(fileName);
        // Undo steps run from a scope guard's destructor, where an escaping exception would end
        // the process.
        try {
            data_.write(fileName, *before);
        } catch (const std::exception& failure) {
            qWarning("%s: not put back: %s", qPrintable(data_.path(fileName)), failure.what());
        }
    });
    const auto document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    // Comes after the undo is registered, so that a failed write is undone with the transaction.
    data_.write(fileName, document.toJson());
}

// Stores last, so a value that fails leaves the earlier one in force.
void Content::take(const QString& name, const QJsonValue& value) try {
    checkHostFile(name, value);
    if (name == "settings") settings_ = Settings::parse(value.toObject());
    files_.insert(name, value);
} catch (const Fault& fault) {
    throw Fault(data_.path(name + kSuffix) + ": " + fault.what());
}

}  // namespace tollundra::server
