// A data folder, opened: the database, the host's files and the pictures.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "server/storage/context.h"

namespace tollundra::server {

// The folder of the files that come with the server, beside the running program's.
QString installedShareDir();

struct StoreOptions {
    QString dataDir;
    QString shareDir = installedShareDir();
    Durability durability = Durability::Synced;
    // The system's clock when empty.
    std::function<UnixTime()> clock;
};

class Store {
public:
    // Makes what is missing. Throws a Fault when something is broken.
    explicit Store(const StoreOptions& options);

    // Runs `work` as one transaction. Safe from any thread: transactions take turns.
    void transact(const std::function<void(const Context&)>& work);

    // Runs each of `works` as a part of one transaction, as Database::transactEach does.
    std::vector<std::exception_ptr> transactEach(const std::vector<std::function<void(const Context&)>>& works,
                                                 const std::function<bool()>& isFull);

    // Runs `work` in a transaction that cannot write, beside the others. Safe from any thread.
    void read(const std::function<void(const Context&)>& work);

    // Every thread reads the content without a lock, and handlers cannot change it. Replacing a file while requests are
    // served would race with them: this is for the sample, before serving begins, and for tests, between requests.
    Content& replaceableContent() { return content_; }

    // The folder of the host's own file at that path of the site, else of the one that came with the server. A hidden
    // file, such as a write under way, is none of the site's.
    std::optional<Folder> siteFolderOf(const QString& path) const;

private:
    std::unique_ptr<Database> takeReader();

    std::function<UnixTime()> clock_;
    Folder data_;
    Folder pictures_;
    Folder siteFiles_;
    Folder shippedSiteFiles_;
    Content content_;
    Database db_;
    std::mutex mutex_;
    // Connections for reading that no transaction uses at the moment. There are as many as have read at once.
    std::vector<std::unique_ptr<Database>> idleReaders_;
    std::mutex readersMutex_;
};

}  // namespace tollundra::server
