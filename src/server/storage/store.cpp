#include "server/storage/store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include "server/storage/migrations.h"

namespace tollundra::server {

QString installedShareDir() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tollundra"); }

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

std::optional<QByteArray> Store::readSiteFile(const QString& path) const {
    if (auto bytes = siteFiles_.read(path)) return bytes;
    return shippedSiteFiles_.read(path);
}

}  // namespace tollundra::server
