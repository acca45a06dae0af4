#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sqlite3.h>

namespace platform::sqlite {

// Small helpers over SQLite's C interface for the platform's stores. The SQL texts are
// constants; every value goes in through a bound parameter.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

inline Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

inline bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

inline std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Runs a statement that returns a single integer (or nothing); nullopt on error.
inline std::optional<sqlite3_int64> QueryInteger(sqlite3* db, const char* sql) {
    Statement statement = Prepare(db, sql);
    if (!statement) return std::nullopt;
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) return sqlite3_column_int64(statement.get(), 0);
    if (rc == SQLITE_DONE) return 0;
    return std::nullopt;
}

inline bool Execute(sqlite3* db, const char* sql) {
    Statement statement = Prepare(db, sql);
    if (!statement) return false;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {}
    return rc == SQLITE_DONE;
}

// A committed write must be on disk when its statement returns. WAL may be unavailable (some
// file systems); the rollback journal with FULL sync is just as durable, only slower.
inline bool MakeDurable(sqlite3* db) {
    return Execute(db, "PRAGMA journal_mode = WAL") && Execute(db, "PRAGMA synchronous = FULL");
}

} // namespace platform::sqlite
