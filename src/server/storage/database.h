// The SQLite database. Statements are prepared once and results are read whole, so queries may be nested freely.
//
// Besides SQLite's own functions there is contains(text, part): a case-insensitive search without wildcards.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "server/storage/sql.h"

namespace tollundra::server {

// Whether a write has reached the disk when it returns. Throw-away data can do without.
enum class Durability { Synced, Unsynced };

// Opens a connection that refuses every write, beside the one that writes.
struct ReadOnly {};

class Database {
public:
    // Throws a Fault, and leaves the file as it was, when it is damaged.
    Database(const QString& path, Durability durability);
    // On a database that the other constructor has made.
    Database(const QString& path, ReadOnly);
    ~Database();

    // Commits when `work` returns and rolls back when it throws. On a read-only connection, it sees the database as
    // the last commit left it, whatever is written meanwhile. Throws a DiskFull when the database found no room.
    void transact(const std::function<void()>& work);

    // Runs each of `works` as a part of one transaction that commits once, so that they share one wait for the disk.
    // What a part throws undoes that part alone, and is given in its place; a failure of the whole transaction, as of
    // its commit, is thrown. A part that found no room gives a DiskFull. Once `isFull` says so after a part, the
    // transaction takes no more: what is given is as long as what has run.
    std::vector<std::exception_ptr> transactEach(const std::vector<std::function<void()>>& works,
                                                 const std::function<bool()>& isFull);

    // Puts `step` off until the running transaction has committed, and drops it if that fails: for what no rollback
    // could undo, such as removing a file. A step that throws is told on standard error, and the work that committed
    // still counts as done.
    void afterCommit(std::function<void()> step) { afterCommit_.push_back(std::move(step)); }
    // Undoes, when the running transaction fails, what the rollback cannot, such as writing a file.
    void afterRollback(std::function<void()> step) { afterRollback_.push_back(std::move(step)); }

    // Several statements without values.
    void runScript(const char* script);

    // Returns how many rows it changed.
    int run(Sql sql, const auto&... values) { return change(sql.bind(values...)); }

    // Returns the new row's id.
    qint64 insert(Sql sql, const auto&... values) {
        change(sql.bind(values...));
        return lastId();
    }

    Rows rows(Sql sql, const auto&... values) { return select(sql.bind(values...)); }
    std::optional<Row> row(Sql sql, const auto&... values) { return selectFirst(sql.bind(values...)); }
    bool exists(Sql sql, const auto&... values) { return selectFirst(sql.bind(values...)).has_value(); }

    // The result of a query for one column; 0 or "" when there is no row.
    qint64 integer(Sql sql, const auto&... values) { return selectValue(sql.bind(values...)).toInteger(); }
    QString text(Sql sql, const auto&... values) { return selectValue(sql.bind(values...)).toString(); }

private:
    class Connection;

    // Throws a DiskFull when the commit found no room.
    void commit();

    int change(const Sql& sql);
    qint64 lastId() const;
    Rows select(const Sql& sql);
    std::optional<Row> selectFirst(const Sql& sql);
    QJsonValue selectValue(const Sql& sql);

    std::unique_ptr<Connection> connection_;
    const char* begin_ = "BEGIN IMMEDIATE";
    std::vector<std::function<void()>> afterCommit_;
    std::vector<std::function<void()>> afterRollback_;
};

}  // namespace tollundra::server
