#include "server/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QScopeGuard>
#include <algorithm>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "server/failures.h"

namespace tollundra::server {
namespace {

// A host command may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 5000;

QString textOf(sqlite3_value* value) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(bytes, sqlite3_value_bytes(value));
}

void contains(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    sqlite3_result_int(context, textOf(arguments[0]).contains(textOf(arguments[1]), Qt::CaseInsensitive));
}

void bindValue(SQLite::Statement& statement, int index, const Sql::Value& value) {
    if (const auto* text = std::get_if<QString>(&value)) {
        statement.bind(index, text->toStdString());
    } else if (const auto* number = std::get_if<qint64>(&value)) {
        statement.bind(index, static_cast<int64_t>(*number));
    } else {
        statement.bind(index);
    }
}

QJsonValue valueOf(const SQLite::Column& column) {
    if (column.isNull()) return QJsonValue::Null;
    if (column.isInteger()) return static_cast<qint64>(column.getInt64());
    if (column.isFloat()) return column.getDouble();
    return QString::fromStdString(column.getString());
}

Row currentRow(SQLite::Statement& statement) {
    QJsonObject columns;
    for (int i = 0; i < statement.getColumnCount(); ++i) {
        columns.insert(QLatin1StringView(statement.getColumnName(i)), valueOf(statement.getColumn(i)));
    }
    return Row(std::move(columns));
}

// Where a failure came: as a statement ran, or as the transaction committed.
enum class Stage { Running, Committing };

// The errno of the write that failed. SQLite notes one for a statement that fails as it runs; after a failed commit it
// still holds an earlier one, so the errno is taken from the log that the commit writes, whose file keeps its own.
int systemErrorOf(sqlite3* handle, Stage stage) {
    if (stage == Stage::Running) return sqlite3_system_errno(handle);
    sqlite3_file* log = nullptr;
    int error = 0;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (log != nullptr && log->pMethods != nullptr) log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

// SQLite calls only ENOSPC a full disk. Another write that found no room, such as one past the size of file that the
// host allows, it reports as a failed write.
bool isNoRoomFor(const SQLite::Exception& error, sqlite3* handle, Stage stage) {
    if ((error.getErrorCode() & 0xff) == SQLITE_FULL) return true;
    return error.getExtendedErrorCode() == SQLITE_IOERR_WRITE && isNoRoom(systemErrorOf(handle, stage));
}

// The failure being handled as the server tells it: one of SQLite for want of room is a DiskFull. Asked before a
// rollback, which makes calls of its own.
std::exception_ptr toldFailure(sqlite3* handle, Stage stage) {
    try {
        throw;
    } catch (const SQLite::Exception& error) {
        if (!isNoRoomFor(error, handle, stage)) return std::current_exception();
        return std::make_exception_ptr(DiskFull(QString("no room for the database: ") + error.what()));
    } catch (...) {
        return std::current_exception();
    }
}

// SQLite counts the memory it takes under one lock for all connections, which readers on several threads would queue
// for. The setting holds only if made before the first connection of the process.
void stopCountingMemory() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (const int result = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); result != SQLITE_OK) {
            qWarning("SQLite still counts its memory, so readers take turns: %s", sqlite3_errstr(result));
        }
    });
}

// The work before them is committed whatever they do, so a failing step is only told, and the next ones still run.
void runAfterCommit(const std::vector<std::function<void()>>& steps) {
    for (const auto& step : steps) {
        try {
            step();
        } catch (const std::exception& failure) {
            qWarning("a step after a commit failed: %s", failure.what());
        } catch (...) {
            qWarning("a step after a commit failed with a failure of no known kind");
        }
    }
}

}  // namespace

class Database::Connection : public SQLite::Database {
public:
    static std::unique_ptr<Connection> open(const QString& path, int flags) {
        stopCountingMemory();
        return std::make_unique<Connection>(path, flags);
    }

    Connection(const QString& path, int flags) : SQLite::Database(path.toStdString(), flags, kBusyTimeoutMs) {
        createFunction("contains", 2, true, nullptr, contains);
    }

    Rows execute(const Sql& sql, std::size_t mostRows = std::numeric_limits<std::size_t>::max()) {
        SQLite::Statement& statement = statements_.try_emplace(sql.text(), *this, sql.text()).first->second;
        if (std::ssize(sql.values()) != statement.getBindParameterCount()) {
            throw std::logic_error("wrong number of values for: " + sql.text());
        }
        const auto reset = qScopeGuard([&] { statement.tryReset(); });
        int index = 0;
        for (const Sql::Value& value : sql.values()) bindValue(statement, ++index, value);

        Rows rows;
        while (rows.size() < mostRows && statement.executeStep()) rows.push_back(currentRow(statement));
        return rows;
    }

private:
    std::unordered_map<std::string, SQLite::Statement> statements_;
};

Database::Database(const QString& path, Durability durability) try
    : connection_(Connection::open(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    if (text("PRAGMA quick_check(1)") != "ok") throw Fault(path + ": the database is damaged");
    runScript(durability == Durability::Synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    runScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
} catch (const SQLite::Exception& error) {
    throw Fault(path + ": " + error.what());
}

Database::Database(const QString& path, ReadOnly) try
    : connection_(Connection::open(path, SQLite::OPEN_READONLY)), begin_("BEGIN") {
} catch (const SQLite::Exception& error) {
    throw Fault(path + ": " + error.what());
}

Database::~Database() = default;

void Database::transact(const std::function<void()>& work) {
    afterCommit_.clear();
    afterRollback_.clear();
    runScript(begin_);
    auto rollBack = qScopeGuard([this] {
        connection_->tryExec("ROLLBACK");
        for (const auto& step : afterRollback_) step();
    });
    try {
        work();
    } catch (...) {
        std::rethrow_exception(toldFailure(connection_->getHandle(), Stage::Running));
    }
    commit();
    rollBack.dismiss();
    runAfterCommit(std::exchange(afterCommit_, {}));
}

std::vector<std::exception_ptr> Database::transactEach(const std::vector<std::function<void()>>& works,
                                                       const std::function<bool()>& isFull) {
    std::vector<std::exception_ptr> failures;
    std::vector<std::function<void()>> steps;
    // What undoes the parts that have succeeded, should the whole transaction fail.
    std::vector<std::function<void()>> undoing;
    sqlite3* const handle = connection_->getHandle();
    runScript(begin_);
    auto rollBack = qScopeGuard([&] {
        connection_->tryExec("ROLLBACK");
        for (const auto& step : undoing) step();
    });
    for (std::size_t i = 0; i < works.size() && (i == 0 || !isFull()); ++i) {
        failures.emplace_back();
        afterCommit_.clear();
        afterRollback_.clear();
        runScript("SAVEPOINT part");
        try {
            works[i]();
        } catch (...) {
            failures[i] = toldFailure(handle, Stage::Running);
            // Some failures, such as a full disk, end the whole transaction.
            if (sqlite3_get_autocommit(handle) != 0) {
                std::ranges::move(afterRollback_, std::back_inserter(undoing));
                std::rethrow_exception(failures[i]);
            }
            runScript("ROLLBACK TO part");
            for (const auto& step : afterRollback_) step();
            afterCommit_.clear();
            afterRollback_.clear();
        }
        runScript("RELEASE part");
        std::ranges::move(afterCommit_, std::back_inserter(steps));
        std::ranges::move(afterRollback_, std::back_inserter(undoing));
    }
    // A transaction whose every part was undone is no change to tell the other connections of.
    if (std::ranges::all_of(failures, [](const std::exception_ptr& failure) { return failure != nullptr; })) {
        return failures;
    }
    commit();
    rollBack.dismiss();
    afterCommit_.clear();
    afterRollback_.clear();
    runAfterCommit(steps);
    return failures;
}

void Database::commit() try { run("COMMIT"); } catch (...) {
    std::rethrow_exception(toldFailure(connection_->getHandle(), Stage::Committing));
}

void Database::runScript(const char* script) { connection_->exec(script); }

int Database::change(const Sql& sql) {
    connection_->execute(sql);
    return connection_->getChanges();
}

qint64 Database::lastId() const { return connection_->getLastInsertRowid(); }

Rows Database::select(const Sql& sql) { return connection_->execute(sql); }

std::optional<Row> Database::selectFirst(const Sql& sql) {
    Rows rows = connection_->execute(sql, 1);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

QJsonValue Database::selectValue(const Sql& sql) {
    const auto row = selectFirst(sql);
    return row ? QJsonValue(*row->json().begin()) : QJsonValue();
}

}  // namespace tollundra::server
