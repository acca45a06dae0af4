#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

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
};

} // namespace platform
