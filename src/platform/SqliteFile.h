#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <sqlite3.h>

namespace platform {

// Every SQLite file of the data folder is opened here. A missing file is created with mode
// 0600 before SQLite opens it, so that it and the -wal and -shm files SQLite makes beside it
// (which take the database file's mode) are the owner's alone.
class SqliteFile {
public:
    // The open connection (read-write), or nullptr with what went wrong in `*error`.
    static sqlite3* Open(const std::filesystem::path& file, std::string* error);

    // Why the last call on `db` failed. A full or read-only data folder, and a system error,
    // are told with the folder's name; SQLite's own words follow in brackets.
    static std::string Describe(sqlite3* db, const std::filesystem::path& file);

    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    // The statement of a constant SQL text (values go in through bound parameters), or null.
    static Statement Prepare(sqlite3* db, const char* sql);
    static bool BindText(sqlite3_stmt* statement, int index, const std::string& text);
    static std::string ColumnText(sqlite3_stmt* statement, int column);
    // Runs a statement that returns a single integer (or nothing: 0); nullopt on error.
    static std::optional<sqlite3_int64> QueryInteger(sqlite3* db, const char* sql);
    // Runs a statement to its end; false on error.
    static bool Execute(sqlite3* db, const char* sql);
};

} // namespace platform
