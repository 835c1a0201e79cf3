/*
 * Works out where the device's files live, then makes those folders on request. The constructor
 * only builds paths, so `create` has to run before anything is written there.
 */
#include "app/launch/data_folders.h"

#include <QDir>
#include <QStandardPaths>

#include "app/launch/options.h"

namespace tollundra {
namespace {

QString ownFolderIn(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + "/tollundra";
}

}  // namespace

// `root` is declared before `paths`, which is built from it. A `dataDir` of "/x" gives
// "/x/documents" and "/x/temporary".
DataFolders::DataFolders(const std::optional<QString>& dataDir)
    : root(dataDir ? QDir(*dataDir).absolutePath() : ownFolderIn(QStandardPaths::GenericDataLocation)),
      paths{.assets = shippedAssetsPath(),
            .documents = root + "/documents",
            .temporary = (dataDir ? root : ownFolderIn(QStandardPaths::GenericCacheLocation)) + "/temporary"} {}

void DataFolders::create() const {
    for (const QString& folder : {root, paths.documents, paths.temporary}) {
        // `mkpath` also succeeds for a folder that already exists, so whether it is writable is
        // asked separately.
        if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
            throw LaunchError("cannot write to the data folder " + folder);
        }
    }
}

}  // namespace tollundra
