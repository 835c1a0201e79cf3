/*
 * Opens the data folder and runs work in transactions, handing each piece of work the database,
 * the content, the folders and the time. Writers share db_ and take turns on mutex_, while each
 * read borrows a read-only connection of its own and does not wait for them.
 */
#include "server/storage/store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QScopeGuard>
#include <algorithm>

#include "server/storage/migrations.h"

namespace tollundra::server {

QString installedShareDir() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tollundra"); }

// Members are made in the order the class declares them, so data_ has to stay ahead of those built
// from it. Migrating here means that no reader opens a database that is not yet migrated.
Store::Store(const StoreOptions& options)
    : clock_(options.clock ? options.clock : QDateTime::currentSecsSinceEpoch),
      data_(options.dataDir, options.durability),
      pictures_(data_.subfolder("pictures")),
      siteFiles_(data_.subfolder("site")),
      shippedSiteFiles_(options.shareDir + "/site"),
      content_(data_, Folder(options.shareDir + "/server")),
      db_(data_.path("tollundra.db"), options.durability) {
    migrate(db_);
}

void Store::transact(const std::function<void(const Context&)>& work) {
    const std::scoped_lock lock(mutex_);
    db_.transact([&] { work({db_, content_, pictures_, siteFiles_, clock_()}); });
}

std::vector<std::exception_ptr> Store::transactEach(const std::vector<std::function<void(const Context&)>>& works,
                                                    const std::function<bool()>& isFull) {
    const std::scoped_lock lock(mutex_);
    std::vector<std::function<void()>> parts;
    parts.reserve(works.size());
    for (const auto& work : works) {
        parts.emplace_back([&] { work({db_, content_, pictures_, siteFiles_, clock_()}); });
    }
    return db_.transactEach(parts, isFull);
}

void Store::read(const std::function<void(const Context&)>& work) {
    std::unique_ptr<Database> reader = takeReader();
    // The connection goes back even when `work` throws, and only after its transaction has ended.
    const auto putBack = qScopeGuard([&] {
        const std::scoped_lock lock(readersMutex_);
        idleReaders_.push_back(std::move(reader));
    });
    reader->transact([&] { work({*reader, content_, pictures_, siteFiles_, clock_()}); });
}

std::unique_ptr<Database> Store::takeReader() {
    {
        const std::scoped_lock lock(readersMutex_);
        if (!idleReaders_.empty()) {
            std::unique_ptr<Database> reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
            return reader;
        }
    }
    // Opened after the lock is released, so that other readers need not wait for it.
    return std::make_unique<Database>(data_.path("tollundra.db"), ReadOnly());
}

std::optional<Folder> Store::siteFolderOf(const QString& path) const {
    // This also turns away "..", as in "a/../b".
    if (std::ranges::any_of(path.split('/'), [](const QString& step) { return step.startsWith('.'); })) {
        return std::nullopt;
    }
    for (const Folder& folder : {siteFiles_, shippedSiteFiles_}) {
        if (folder.version(path)) return folder;
    }
    return std::nullopt;
}

}  // namespace tollundra::server
