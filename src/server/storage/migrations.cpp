/*
 * Runs the embedded scripts whose names the database has not recorded, in list order and within
 * one transaction that also records the names.
 */
#include "server/storage/migrations.h"

#include "server/failures.h"
#include "server/storage/database.h"

namespace tollundra::server {

void migrate(Database& db) {
    db.transact([&] {
        db.run("CREATE TABLE IF NOT EXISTS migrations (name TEXT PRIMARY KEY) STRICT, WITHOUT ROWID");
        const std::vector<Migration> migrations = allMigrations();
        for (const Migration& migration : migrations) {
            // A name already recorded inserts no row, so the count tells whether its script must
            // run.
            const bool isNew = db.run("INSERT OR IGNORE INTO migrations VALUES (?)", migration.name) > 0;
            if (isNew) db.runScript(migration.script);
        }
        if (db.integer("SELECT count(*) FROM migrations") > std::ssize(migrations)) {
            throw Fault("the database was written by a newer version of the server");
        }
    });
}

}  // namespace tollundra::server
